/*
 * Turns the window's run events into rows and keeps what is derived from them in step: the two
 * analyses, the count of valid rows, the sum of the student's characters and the edition. A run
 * that ends is appended and added to the analyses, while edits that can touch earlier rows rebuild
 * everything through Reanalyse. Mutators finish the state first and call the change handler last.
 * Changed also marks the rows as unexported; Swap and Replace set that flag themselves and just
 * notify.
 */
#include "Journal.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>
#include <utility>

#include "JournalFormat.h"
#include "LightGate.h"
#include "NoteText.h"
#include "TableText.h"

void CJournal::OnStart() {
    m_tracker.Start();
}

bool CJournal::OnStop(const CRunReading& reading) {
    // The tracker is stopped before the bounds are checked, so the run ends even when no row can
    // be added.
    const std::optional<RowReason> reason = m_tracker.Stop(reading.mass);
    if (!reason || WhyNotRecording()) {
        return false;
    }
    // The number is taken after the bounds check, so a run that is not recorded uses none up.
    CJournalRow row = CJournalRow::From(m_nNextRun++, reading, *reason);
    // The gate is measured before the row is stored, because a marker not reached changes the
    // row's reason, and the analyses and the count of valid rows must see the final one.
    if (row.IsValid() && row.height) {
        row.gate = CLightGate::Measure(reading, *row.height);
        if (row.gate.state == CGateTime::State::NotReached) {
            row.reason = RowReason::NotReached;
        }
    }
    m_rows.push_back(std::move(row));
    for (CAnalysis& analysis : m_analyses) {
        analysis.Add(m_rows.back());
    }
    m_nValidRows += m_rows.back().IsValid() ? 1 : 0;
    Changed();
    return true;
}

std::optional<std::string> CJournal::WhyNotRecording() const {
    constexpr std::string_view kWhatToDo =
        ": save the journal as a file of yours and start a new journal to record more runs";
    if (m_rows.size() >= static_cast<std::size_t>(CJournalFormat::kMaxRuns)) {
        return "the journal holds " + std::to_string(CJournalFormat::kMaxRuns) +
               " runs, as many as a journal can" + std::string(kWhatToDo);
    }
    // The last number itself can still be used: the next number stands one past it once that run
    // is recorded.
    if (m_nNextRun > CJournalFormat::kMaxRun) {
        return "the journal has reached run " + std::to_string(CJournalFormat::kMaxRun) +
               ", the last number a run can have" + std::string(kWhatToDo);
    }
    return std::nullopt;
}

void CJournal::OnNewExperiment() {
    m_tracker.NewExperiment();
}

void CJournal::OnCargoToggled() {
    m_tracker.CargoToggled();
}

void CJournal::SetTimeSource(TimeSource source) {
    // Csv is made with the time source, so another choice counts as a change since the last
    // export.
    if (source != m_timeSource) {
        m_timeSource = source;
        Changed();
    }
}

CJournal::RemovedRows CJournal::DeleteRows(std::vector<std::size_t> indices) {
    // Erasing from the highest index down keeps the lower ones right, and a duplicate must go or
    // it would delete a neighbour. For 1, 3, 3 the rows at 3 and then 1 are taken out, and the
    // reversal below returns them as 1, 3.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    RemovedRows removed;
    for (const std::size_t i : indices) {
        if (i < m_rows.size()) {
            removed.emplace_back(i, std::move(m_rows[i]));
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::reverse(removed.begin(), removed.end());
    if (!removed.empty()) {
        Reanalyse();
        Changed();
    }
    return removed;
}

void CJournal::InsertRows(const RemovedRows& rows) {
    // Ascending order matters, as each insertion restores the positions that later indices count
    // on. With B (1) and D (3) taken out of A B C D E, B goes into A C E first, and then 3 is D's
    // place again.
    for (const auto& [index, row] : rows) {
        const std::size_t at = std::min(index, m_rows.size());
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), row);
        // Keeps the next number above the restored ones, as after a Clear that set it back to 1.
        m_nNextRun = std::max(m_nNextRun, row.run + 1);
    }
    if (!rows.empty()) {
        Reanalyse();
        Changed();
    }
}

void CJournal::Clear() {
    m_rows.clear();
    m_nNextRun = 1;
    Reanalyse();
    Changed();
}

bool CJournal::SetNote(std::size_t index, std::string note) {
    // Cleaned before the comparison below, so that a text which cleans to the note already there
    // is no change.
    if (CNoteText::FirstFault(note)) {
        note = CNoteText::Cleaned(note);
    }
    if (index >= m_rows.size() || m_rows[index].note == note) {
        return true;
    }
    // What remains is the other rows' notes and all the reasons for leaving out, this row's
    // included.
    const std::size_t others = m_nNoteCharacters - CNoteText::Characters(m_rows[index].note);
    const std::size_t characters = CNoteText::Characters(note);
    if (others + characters > CNoteText::kMaxCharactersInAll) {
        return false;
    }
    m_nNoteCharacters = others + characters;
    m_rows[index].note = std::move(note);
    // Reanalyse is not run for a note, so the character sum and the edition are updated here.
    m_nEdition = NewEdition();
    Changed();
    return true;
}

CJournal::CContent CJournal::Swap(CContent content) {
    CContent previous{std::move(m_rows), m_nNextRun, m_bExported, std::move(m_student)};
    m_rows = std::move(content.rows);
    m_nNextRun = content.nextRun;
    m_student = std::move(content.student);
    Reanalyse();
    // The flag comes with the content, so Notify is called and not Changed, which would clear it.
    m_bExported = content.exported;
    Notify();
    return previous;
}

bool CJournal::LeaveOut(std::size_t index, std::string why) {
    if (index >= m_rows.size() || !m_rows[index].MayLeaveOut() || IsBlank(why)) {
        return true;
    }
    return SetChoice(index, {std::move(why), false});
}

bool CJournal::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void CJournal::TakeBack(std::size_t index) {
    if (index < m_rows.size() && m_rows[index].MayTakeBack()) {
        SetChoice(index, m_rows[index].TakenBack());
    }
}

bool CJournal::SetChoice(std::size_t index, CRowChoice choice) {
    if (index >= m_rows.size()) {
        return true;
    }
    // As the file can hold it: a reason as a note is, none that is blank; taken in only what
    // the light gate alone keeps out, and never with a reason to leave it out.
    choice.leftOut = CNoteText::Cleaned(choice.leftOut);
    // Tested after the cleaning, which can turn control characters into spaces and so leave a
    // blank text.
    if (IsBlank(choice.leftOut)) {
        choice.leftOut.clear();
    }
    choice.takenIn =
        choice.takenIn && choice.leftOut.empty() && m_rows[index].reason == RowReason::NotReached;
    if (m_rows[index].choice == choice) {
        return true;
    }
    CJournalRow& row = m_rows[index];
    const std::size_t others = m_nNoteCharacters - CNoteText::Characters(row.choice.leftOut);
    const std::size_t characters = CNoteText::Characters(choice.leftOut);
    if (others + characters > CNoteText::kMaxCharactersInAll) {
        return false;
    }
    row.choice = std::move(choice);
    // A choice can change which rows count. The rebuild also sums the characters afresh, so the
    // total needs no update here.
    Reanalyse();
    Changed();
    return true;
}

void CJournal::Replace(std::vector<CJournalRow> rows, CStudent student) {
    m_rows = std::move(rows);
    m_student = Cleaned(std::move(student));
    m_nNextRun = 1;
    // The highest number decides, not the last row's: runs 4, 9, 7 give 10 next, and no rows give
    // 1.
    for (const CJournalRow& row : m_rows) {
        m_nNextRun = std::max(m_nNextRun, row.run + 1);
    }
    Reanalyse();
    // The rows are as their file has them: nothing has changed since they were saved there.
    m_bExported = true;
    Notify();
}

CStudent CJournal::Cleaned(CStudent student) {
    student.name = CStudent::Cleaned(student.name);
    student.group = CStudent::Cleaned(student.group);
    return student;
}

void CJournal::SetStudent(CStudent student) {
    student = Cleaned(std::move(student));
    if (student != m_student) {
        m_student = std::move(student);
        Changed();
    }
}

std::string CJournal::Csv(CCsvDialect dialect) const {
    return CTableText::Csv(m_rows, m_timeSource, dialect, m_student);
}

std::function<std::string()> CJournal::CsvMaker() const {
    // The captures are copies and not the journal itself, so later changes do not reach the text.
    return [rows = m_rows, source = m_timeSource, student = m_student] {
        return CTableText::Csv(rows, source, CCsvDialect::Standard(), student);
    };
}

std::string CJournal::TabSeparated(char decimal) const {
    return CTableText::TabSeparated(m_rows, m_timeSource, decimal);
}

void CJournal::MarkExported() {
    m_bExported = true;
}

bool CJournal::HasUnexportedRows() const {
    return !m_bExported && !m_rows.empty();
}

std::uint64_t CJournal::NewEdition() {
    // Atomic, as journals may be made on more than one thread (tests, a reader in the
    // background); each one is still used on one thread only.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void CJournal::Reanalyse() {
    for (CAnalysis& analysis : m_analyses) {
        analysis.Rebuild(m_rows);
    }
    m_nValidRows = static_cast<std::size_t>(std::count_if(
        m_rows.begin(), m_rows.end(), [](const CJournalRow& r) { return r.IsValid(); }));
    m_nNoteCharacters = 0;
    for (const CJournalRow& row : m_rows) {
        m_nNoteCharacters += StudentCharacters(row);
    }
    m_nEdition = NewEdition();
}

std::size_t CJournal::StudentCharacters(const CJournalRow& row) {
    return CNoteText::Characters(row.note) + CNoteText::Characters(row.choice.leftOut);
}

void CJournal::Changed() {
    // Cleared before the handler runs, so that a handler which asks HasUnexportedRows gets the new
    // answer.
    m_bExported = false;
    Notify();
}

void CJournal::Notify() {
    if (m_onChange) {
        m_onChange();
    }
}
