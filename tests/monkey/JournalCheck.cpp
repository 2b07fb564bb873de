/*
 * Compares the journal file with the rows accepted at the last check plus one for each run ended
 * since, rereading until they agree or time runs out. A reading that passes becomes the base for
 * the next check; a failed one leaves the base as it was.
 */
#include "JournalCheck.h"

#include <algorithm>
#include <thread>

#include "JournalFile.h"

namespace {

constexpr std::chrono::milliseconds kReread{50};

}  // namespace

std::optional<std::string> CJournalCheck::Check(std::size_t endedRuns, bool journalChanged,
                                                std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    Reading reading = Read();
    // The file is read at least once, even with a bound of zero. A read error ends the wait at
    // once, and a changed journal needs no wait, as any rows are accepted then.
    while (!reading.error && !journalChanged && !Holds(reading, endedRuns) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kReread);
        reading = Read();
    }
    if (reading.error) {
        return "the kept journal " + m_file.string() + " does not read back: " + *reading.error;
    }
    if (!journalChanged && !Holds(reading, endedRuns)) {
        return "the kept journal holds " + std::to_string(reading.rows.size()) + " runs, " +
               std::to_string(m_expected.size() + endedRuns) + " expected (" +
               std::to_string(m_expected.size()) + " before, and " + std::to_string(endedRuns) +
               " STOP ended a run), the earlier ones unchanged";
    }
    if (!journalChanged) {
        m_nRecorded += endedRuns;
    }
    // Taken over even when the journal was changed, so deleted or replaced rows are not missed
    // next time.
    m_expected = std::move(reading.rows);
    return std::nullopt;
}

// Before the program first writes it, there is no file and no run.
CJournalCheck::Reading CJournalCheck::Read() const {
    std::error_code error;
    if (!std::filesystem::exists(m_file, error)) {
        return {};
    }
    CJournalFileReading file = CJournalFile::Load(m_file);
    if (file.error) {
        return {{}, file.error->Describe()};
    }
    return {std::move(file.rows), std::nullopt};
}

bool CJournalCheck::Holds(const Reading& reading, std::size_t endedRuns) const {
    // The sizes are compared first because std::equal takes its length from m_expected and would
    // otherwise run past a shorter reading. With 3 rows expected and 1 run ended, the file must
    // hold 4, the first 3 equal.
    return reading.rows.size() == m_expected.size() + endedRuns &&
           std::equal(m_expected.begin(), m_expected.end(), reading.rows.begin());
}
