#include "JournalFromBytes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Device.h"
#include "JournalFormat.h"

namespace {

// The bytes one at a time, and zeros once they have run out.
class CByteReader {
public:
    explicit CByteReader(std::string_view bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_at >= m_bytes.size(); }
    unsigned Byte() { return AtEnd() ? 0u : static_cast<unsigned char>(m_bytes[m_at++]); }
    std::uint64_t Bits(int bytes) {
        std::uint64_t bits = 0;
        for (int i = 0; i < bytes; ++i) {
            bits = bits << 8 | Byte();
        }
        return bits;
    }
    bool Flag() { return (Byte() & 1u) != 0; }
    // The next `length` bytes, or as many as are left.
    std::string_view Take(std::size_t length) {
        const std::string_view taken = m_bytes.substr(std::min(m_at, m_bytes.size()), length);
        m_at += taken.size();
        return taken;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// Any double from 0 to `max` by its bits, so that a subnormal number is as likely as a binade.
double AnyUpTo(CByteReader& in, double max) {
    std::uint64_t maxBits = 0;
    std::memcpy(&maxBits, &max, sizeof max);
    const std::uint64_t bits = in.Bits(8) % (maxBits + 1);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// What the h field holds, cm: its bounds, their neighbours, the smallest numbers it takes, any.
double HeightCm(CByteReader& in) {
    constexpr double kMax = CDevice::kMaxHeightCm;
    switch (in.Byte() % 10) {
        case 0:
            return CDevice::kMinHeightCm;
        case 1:
            return kMax;
        case 2:
            return std::nextafter(kMax, 0.0);
        case 3:
            return std::numeric_limits<double>::denorm_min();
        case 4:
            return 1e-322;  // 0 m once divided by 100
        case 5:
            return std::numeric_limits<double>::min();
        case 6:
            return 1e-300;
        case 7:
            return AnyUpTo(in, kMax);
        default:
            return static_cast<double>(in.Bits(4)) / 4294967295.0 * kMax;
    }
}

// The stopwatch's milliseconds at STOP: none, one, its end, or any between.
int ElapsedMs(CByteReader& in) {
    switch (in.Byte() % 6) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return INT_MAX;
        case 3:
            return INT_MAX - 1;
        case 4:
            return static_cast<int>(in.Bits(4) % (static_cast<std::uint64_t>(INT_MAX) + 1));
        default:
            return static_cast<int>(in.Bits(2)) * 10;  // a run of up to eleven minutes
    }
}

// What the window tells the journal at STOP: the set-up as the apparatus has it, with its mass
// summed by the apparatus, and the h and t fields.
CRunReading Reading(CByteReader& in, CDevice& device) {
    const unsigned cargo = in.Byte();
    CRunReading reading;
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        reading.cargo[static_cast<std::size_t>(i)] = (cargo >> i & 1u) != 0;
        device.GetCargo()[i].Select(reading.cargo[static_cast<std::size_t>(i)]);
    }
    device.SetPulley(in.Flag() ? CDevice::kBigPulley : CDevice::kSmallPulley);
    device.SetRadius(CDevice::kMinRadiusPosition +
                     static_cast<int>(in.Byte() % (CDevice::kMaxRadiusPosition -
                                                   CDevice::kMinRadiusPosition + 1)));
    reading.mass = device.SumMass();
    reading.pulley = device.GetPulley();
    reading.pulleyRadius = device.GetPulleyRadius();
    reading.weightRadius = device.GetWeightRadius();
    reading.heightCm = HeightCm(in);
    reading.heightAccepted = in.Byte() % 4 != 0;
    reading.elapsedMs = ElapsedMs(in);
    reading.time = static_cast<double>(reading.elapsedMs) * 0.001;
    return reading;
}

// A note as a student may type or paste it: any bytes, or one character of up to four bytes
// many times over, past a note's bound.
std::string Note(CByteReader& in) {
    if (in.Flag()) {
        return std::string(in.Take(in.Bits(2) % 2048));
    }
    const std::string unit(in.Take(in.Byte() % 4 + 1));
    const std::size_t times = in.Bits(2) % (2 * CNoteText::kMaxCharacters + 1);
    std::string note;
    for (std::size_t i = 0; i < times; ++i) {
        note += unit;
    }
    return note;
}

// The rows as a file may number them: ending at the last run number, next to it, or anywhere,
// in either order.
std::vector<CJournalRow> Renumbered(CByteReader& in, std::vector<CJournalRow> rows) {
    const int count = static_cast<int>(rows.size());
    int last = CJournalFormat::kMaxRun;
    switch (in.Byte() % 4) {
        case 0:
            break;
        case 1:
            last -= 1;
            break;
        case 2:
            last -= static_cast<int>(in.Byte());
            break;
        default:
            last = 1 + static_cast<int>(in.Bits(4) % CJournalFormat::kMaxRun);
            break;
    }
    last = std::max(last, count);
    const bool descending = in.Flag();
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].run = descending ? last - i : last - count + 1 + i;
    }
    return rows;
}

std::vector<std::size_t> Indices(CByteReader& in) {
    std::vector<std::size_t> indices(in.Byte() % 4);
    for (std::size_t& index : indices) {
        index = in.Byte();
    }
    return indices;
}

// What a student does, with runs the most often: each byte picks the action of its slot.
enum class Action {
    Run,
    Start,
    Stop,
    NewExperiment,
    CargoToggled,
    Note,
    Delete,
    TimeSource,
    Clear,
    Renumber,
    LeaveOut,
    TakeBack,
};
constexpr Action kActions[] = {
    Action::Run,           Action::Run,          Action::Run,      Action::Run,
    Action::Run,           Action::Start,        Action::Stop,     Action::NewExperiment,
    Action::NewExperiment, Action::CargoToggled, Action::Note,     Action::Note,
    Action::Delete,        Action::TimeSource,   Action::Renumber, Action::Clear,
    Action::LeaveOut,      Action::TakeBack,
};

void Act(CByteReader& in, CDevice& device, CJournal& journal) {
    switch (kActions[in.Byte() % std::size(kActions)]) {
        case Action::Run:
            journal.OnStart();
            journal.OnStop(Reading(in, device));
            break;
        case Action::Start:
            journal.OnStart();
            break;
        case Action::Stop:
            journal.OnStop(Reading(in, device));
            break;
        case Action::NewExperiment:
            journal.OnNewExperiment();
            break;
        case Action::CargoToggled:
            journal.OnCargoToggled();
            break;
        case Action::Note: {
            const std::size_t index = in.Byte() % (journal.GetRows().size() + 1);
            journal.SetNote(index, Note(in));
            break;
        }
        case Action::Delete:
            journal.DeleteRows(Indices(in));
            break;
        case Action::TimeSource:
            journal.SetTimeSource(journal.GetTimeSource() == TimeSource::Stopwatch
                                      ? TimeSource::LightGate
                                      : TimeSource::Stopwatch);
            break;
        case Action::Clear:
            journal.Clear();
            break;
        case Action::Renumber:
            journal.Replace(Renumbered(in, journal.GetRows()));
            break;
        case Action::LeaveOut: {
            const std::size_t index = in.Byte() % (journal.GetRows().size() + 1);
            journal.LeaveOut(index, Note(in));
            break;
        }
        case Action::TakeBack:
            journal.TakeBack(in.Byte() % (journal.GetRows().size() + 1));
            break;
    }
}

}  // namespace

void MakeJournalFromBytes(std::string_view bytes,
                          const std::function<bool(const CJournal&)>& afterEach) {
    CByteReader in(bytes);
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    CJournal journal;
    while (!in.AtEnd()) {
        Act(in, device, journal);
        if (!afterEach(journal)) {
            return;
        }
    }
}
