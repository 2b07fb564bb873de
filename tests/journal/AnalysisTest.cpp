#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Journal.h"
#include "Plot.h"
#include "Readings.h"
#include "RowName.h"
#include "Series.h"
#include "StopwatchDelay.h"

namespace {

// The analysis is kept up to date run by run and brought up to date when read; what it gives
// must be, to the last bit, what the analysis of the same rows from scratch gives.

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

std::optional<std::uint64_t> Bits(const std::optional<double>& value) {
    return value ? std::optional(Bits(*value)) : std::nullopt;
}

void ExpectSameBits(const CSeries& e, const CSeries& a, const std::string& where) {
    EXPECT_EQ(e.runs, a.runs) << where;
    for (const auto member : {&CSeries::mass, &CSeries::pulleyRadius, &CSeries::weightRadius,
                              &CSeries::height, &CSeries::meanTime, &CSeries::timeUncertainty}) {
        EXPECT_EQ(Bits(e.*member), Bits(a.*member)) << where;
    }
    EXPECT_EQ(Bits(e.timeDeviation), Bits(a.timeDeviation)) << where;
    ASSERT_EQ(e.derived.has_value(), a.derived.has_value()) << where;
    if (e.derived) {
        EXPECT_EQ(Bits(e.derived->inertia), Bits(a.derived->inertia)) << where;
    }
    ASSERT_EQ(e.uncertainty.has_value(), a.uncertainty.has_value()) << where;
    if (e.uncertainty) {
        for (const auto member :
             {&CDerivedUncertainty::time, &CDerivedUncertainty::height,
              &CDerivedUncertainty::acceleration, &CDerivedUncertainty::angularAcceleration,
              &CDerivedUncertainty::torque, &CDerivedUncertainty::inertia,
              &CDerivedUncertainty::differencePercent}) {
            EXPECT_EQ(Bits(*e.uncertainty.*member), Bits(*a.uncertainty.*member)) << where;
        }
    }
}

void ExpectSameBits(const CPlotLine& e, const CPlotLine& a, const std::string& where) {
    EXPECT_EQ(e.series, a.series) << where;
    ASSERT_EQ(e.points.size(), a.points.size()) << where;
    for (std::size_t i = 0; i < e.points.size(); ++i) {
        for (const auto member : {&CPlotPoint::x, &CPlotPoint::y, &CPlotPoint::xError,
                                  &CPlotPoint::yError, &CPlotPoint::correlation}) {
            EXPECT_EQ(Bits(e.points[i].*member), Bits(a.points[i].*member))
                << where << ", point " << i;
        }
    }
    ASSERT_EQ(e.fit.has_value(), a.fit.has_value()) << where;
    if (e.fit) {
        EXPECT_EQ(Bits(e.fit->intercept), Bits(a.fit->intercept)) << where;
        EXPECT_EQ(Bits(e.fit->slope), Bits(a.fit->slope)) << where;
        EXPECT_EQ(Bits(e.fit->interceptError), Bits(a.fit->interceptError)) << where;
        EXPECT_EQ(Bits(e.fit->slopeError), Bits(a.fit->slopeError)) << where;
        EXPECT_EQ(e.fit->weighted, a.fit->weighted) << where;
        EXPECT_EQ(Bits(e.fit->chiSquarePerDegree), Bits(a.fit->chiSquarePerDegree)) << where;
    }
}

// The journal's series, delay and plots of both sources against those of its rows from scratch.
void ExpectAsFromScratch(CJournal& journal, const std::string& where) {
    const TimeSource chosen = journal.GetTimeSource();
    EXPECT_EQ(CStopwatchDelay::Of(journal.GetRows()), journal.GetStopwatchDelay()) << where;
    for (const TimeSource source : {TimeSource::Stopwatch, TimeSource::LightGate}) {
        journal.SetTimeSource(source);
        const std::string of = where + (source == TimeSource::Stopwatch ? ", stopwatch" : ", gate");
        const std::vector<CSeries> expected = CSeries::Group(journal.GetRows(), source);
        const std::vector<CSeries>& actual = journal.GetSeries();
        ASSERT_EQ(expected.size(), actual.size()) << of;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ExpectSameBits(expected[i], actual[i], of + ", series " + std::to_string(i));
        }
        for (const CPlot::Kind kind : CPlot::kKinds) {
            const CPlot plot = CPlot::Build(kind, expected);
            const std::vector<CPlotLine>& lines = journal.GetPlot(kind).GetLines();
            const std::string on = of + ", plot " + std::to_string(static_cast<int>(kind));
            ASSERT_EQ(plot.GetLines().size(), lines.size()) << on;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ExpectSameBits(plot.GetLines()[i], lines[i], on + ", line " + std::to_string(i));
            }
        }
    }
    journal.SetTimeSource(chosen);
}

// What a student does to the journal, with what an undo of it needs.
class CStudent {
public:
    explicit CStudent(CJournal& journal) : m_journal(journal) {}

    // A run from rest; a time past the set-up's fall reaches the gate, and the stopwatch's delay
    // against it is a new one.
    void Run(const CSetUp& setUp, int elapsedMs) {
        m_journal.OnNewExperiment();
        m_journal.OnStart();
        m_journal.OnStop(ReadingOf(setUp, elapsedMs));
    }
    void Delete(std::vector<std::size_t> indices) {
        m_removed = m_journal.DeleteRows(std::move(indices));
    }
    void UndoDelete() { m_journal.InsertRows(m_removed); }
    void LeaveOut(std::size_t index) {
        m_index = index;
        m_choice = m_journal.GetRows()[index].choice;
        m_journal.LeaveOut(index, "pressed STOP twice");
    }
    void TakeBack(std::size_t index) {
        m_index = index;
        m_choice = m_journal.GetRows()[index].choice;
        m_journal.TakeBack(index);
    }
    void UndoChoice() { m_journal.SetChoice(m_index, m_choice); }
    // Another journal's content opened, or the first brought back.
    void Swap() { m_other = m_journal.Swap(std::move(m_other)); }

private:
    CJournal& m_journal;
    CJournal::RemovedRows m_removed;
    std::size_t m_index = 0;
    CRowChoice m_choice;
    CJournal::CContent m_other;
};

// All cargo, r = 2 cm, R = 5 cm, h = 1 m: the fall takes about 3.94 s; on the larger pulley step
// about 2.0 s; from 50 cm about 2.79 s.
const CSetUp kSmallStep{kAllCargo, 1, 20, 100.0};
const CSetUp kLargeStep{kAllCargo, 2, 20, 100.0};
const CSetUp kHalfHeight{kAllCargo, 1, 20, 50.0};
const CSetUp kFarWeights{kAllCargo, 1, 60, 100.0};

// Runs of four set-ups, two of them on one line of each plot, every one with its gate and a
// delay of its own, `from` ms after the first's.
void RunsOfFourSetUps(CStudent& student, int from = 0) {
    for (int i = 0; i < 3; ++i) {
        student.Run(kSmallStep, 4000 + from + 70 * i);
        student.Run(kLargeStep, 2100 + from + 90 * i);
        student.Run(kHalfHeight, 2900 + from + 40 * i);
        student.Run(kFarWeights, 6000 + from + 110 * i);
    }
}

struct JournalCase {
    const char* name;
    std::vector<std::function<void(CStudent&)>> steps;
};

const JournalCase kJournalCases[] = {
    {"runs that each change the stopwatch's delay",
     {[](CStudent& s) { RunsOfFourSetUps(s); }, [](CStudent& s) { RunsOfFourSetUps(s, 30); },
      [](CStudent& s) { s.Run(kSmallStep, 4500); }}},
    {"repeats of one set-up", {[](CStudent& s) {
         for (int i = 0; i < 6; ++i) {
             s.Run(kSmallStep, 4000 + 30 * i);
         }
     }}},
    {"runs stopped before the gate among them",
     {[](CStudent& s) { RunsOfFourSetUps(s); }, [](CStudent& s) { s.Run(kSmallStep, 1000); },
      [](CStudent& s) { s.Run(kLargeStep, 2500); }}},
    {"rows deleted, a run, the delete undone",
     {[](CStudent& s) { RunsOfFourSetUps(s); },
      [](CStudent& s) {
          s.Delete({1, 4, 5});
      },
      [](CStudent& s) { s.Run(kLargeStep, 2300); }, [](CStudent& s) { s.UndoDelete(); },
      [](CStudent& s) { s.Run(kSmallStep, 4400); }}},
    {"a run left out, runs, the leave-out undone",
     {[](CStudent& s) { RunsOfFourSetUps(s); }, [](CStudent& s) { s.LeaveOut(2); },
      [](CStudent& s) { s.Run(kHalfHeight, 3100); }, [](CStudent& s) { s.UndoChoice(); },
      [](CStudent& s) { s.Run(kHalfHeight, 3300); }}},
    {"a run before the gate taken in, then taken back",
     {[](CStudent& s) { RunsOfFourSetUps(s); }, [](CStudent& s) { s.Run(kSmallStep, 3000); },
      [](CStudent& s) { s.TakeBack(12); }, [](CStudent& s) { s.Run(kSmallStep, 4100); },
      [](CStudent& s) { s.TakeBack(12); }}},
    {"another journal opened, runs, the first back",
     {[](CStudent& s) { RunsOfFourSetUps(s); }, [](CStudent& s) { s.Swap(); },
      [](CStudent& s) { RunsOfFourSetUps(s, 200); }, [](CStudent& s) { s.Swap(); },
      [](CStudent& s) { s.Run(kFarWeights, 6500); }}},
};

void PrintTo(const JournalCase& c, std::ostream* os) {
    *os << c.name;
}

class AnalysisOfJournal : public testing::TestWithParam<JournalCase> {};

// The series of both sources read, and nothing else.
void ReadSeries(CJournal& journal) {
    const TimeSource chosen = journal.GetTimeSource();
    for (const TimeSource source : {TimeSource::Stopwatch, TimeSource::LightGate}) {
        journal.SetTimeSource(source);
        static_cast<void>(journal.GetSeries());
    }
    journal.SetTimeSource(chosen);
}

// A read may come after any number of changes, and the series may be read without the plots:
// one journal is read whole after every step, one only its series, one only at the end.
TEST_P(AnalysisOfJournal, IsTheAnalysisOfItsRowsFromScratch) {
    CJournal readEveryStep;
    CJournal seriesReadEveryStep;
    CJournal readAtTheEnd;
    std::vector<CStudent> students{CStudent(readEveryStep), CStudent(seriesReadEveryStep),
                                   CStudent(readAtTheEnd)};
    const std::vector<std::function<void(CStudent&)>>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (CStudent& student : students) {
            steps[i](student);
        }
        ExpectAsFromScratch(readEveryStep, "read after step " + std::to_string(i + 1));
        ReadSeries(seriesReadEveryStep);
    }
    ExpectAsFromScratch(seriesReadEveryStep, "series read after every step");
    ExpectAsFromScratch(readAtTheEnd, "read at the end");
}

INSTANTIATE_TEST_SUITE_P(, AnalysisOfJournal, testing::ValuesIn(kJournalCases), RowNamed());

}  // namespace
