#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Journal.h"
#include "Readings.h"
#include "RowName.h"

// A failure shows the reason's text, not its bytes. Where the reason is, in the global namespace,
// for gtest to find it.
static void PrintTo(RowReason reason, std::ostream* os) {
    *os << (reason == RowReason::None ? "none" : testing::PrintToString(ReasonText(reason)));
}

namespace {

// One letter per event of the laboratory window: S START, T STOP with the 20 g weight on,
// 0 STOP with no cargo, N "New experiment", C a cargo check box.
// No height is set, so no light gate judges the runs: the reasons are those of the events alone.
void Play(CJournal& journal, const std::string& events) {
    CSetUp withCargo;
    withCargo.cargo = kCargo20;
    withCargo.heightCm = 0.0;
    for (const char e : events) {
        switch (e) {
            case 'S':
                journal.OnStart();
                break;
            case 'T':
                journal.OnStop(ReadingOf(withCargo, 1000));
                break;
            case '0':
                journal.OnStop(ReadingOf(CSetUp{}, 1000));
                break;
            case 'N':
                journal.OnNewExperiment();
                break;
            case 'C':
                journal.OnCargoToggled();
                break;
            default:
                FAIL() << "unknown event " << e;
        }
    }
}

struct EventsCase {
    const char* name;
    std::string events;
    std::size_t rows;
    RowReason last;
};

void PrintTo(const EventsCase& c, std::ostream* os) {
    *os << c.name << ": " << c.events << " gives " << c.rows << " rows";
    if (c.rows > 0) {
        *os << ", the last with the reason " << testing::PrintToString(c.last);
    }
}

const EventsCase kEventsCases[] = {
    {"first run after program start", "ST", 1, RowReason::None},
    {"second run without a reset", "STST", 2, RowReason::ContinuedRun},
    {"reset between runs", "STNST", 2, RowReason::None},
    {"cargo box between runs", "STNCST", 2, RowReason::None},
    {"cargo box before the first run", "CST", 1, RowReason::None},
    {"cargo box during the run", "SCT", 1, RowReason::CargoChanged},
    {"new experiment during the run", "SNT", 1, RowReason::Restarted},
    {"no cargo", "S0", 1, RowReason::NoCargo},
    {"a run without cargo leaves the cargo at rest", "S0ST", 2, RowReason::None},
    {"a run after a restarted one continues", "SNTST", 2, RowReason::ContinuedRun},
    {"cargo put on and off during an empty run moved it", "SCC0ST", 2, RowReason::ContinuedRun},
    {"reset during an empty continued run", "STSN0ST", 3, RowReason::None},
    {"restart reported before continued", "STSNT", 2, RowReason::Restarted},
    {"cargo change reported before restart", "SCNT", 1, RowReason::CargoChanged},
    {"no cargo reported before cargo change", "SC0", 1, RowReason::NoCargo},
    {"START during a run is ignored", "SSNT", 1, RowReason::Restarted},
    {"STOP with no run adds nothing", "T", 0, RowReason::None},
    {"a second STOP adds nothing", "STT", 1, RowReason::None},
};

class ValidityOfEvents : public testing::TestWithParam<EventsCase> {};

TEST_P(ValidityOfEvents, ReasonOfTheLastRunFromEventSequences) {
    const EventsCase& c = GetParam();
    CJournal journal;
    Play(journal, c.events);
    ASSERT_EQ(c.rows, journal.GetRows().size());
    if (c.rows > 0) {
        EXPECT_EQ(c.last, journal.GetRows().back().reason);
    }
}

INSTANTIATE_TEST_SUITE_P(, ValidityOfEvents, testing::ValuesIn(kEventsCases), RowNamed());

TEST(Validity, ReasonTexts) {
    EXPECT_EQ("continued run", ReasonText(RowReason::ContinuedRun));
    EXPECT_EQ("cargo changed during the run", ReasonText(RowReason::CargoChanged));
    EXPECT_EQ("restarted during the run", ReasonText(RowReason::Restarted));
    EXPECT_EQ("no cargo", ReasonText(RowReason::NoCargo));
    EXPECT_EQ("not reached", ReasonText(RowReason::NotReached));
    EXPECT_EQ("", ReasonText(RowReason::None));
}

}  // namespace
