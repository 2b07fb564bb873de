#include "JournalRoundTrip.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Journal.h"
#include "JournalFileReader.h"
#include "JournalFromBytes.h"
#include "ShownBytes.h"
#include "TableText.h"

namespace {

// Enough of a journal's bytes to tell where it went wrong, without a megabyte of a note.
constexpr std::size_t kShownBytes = 200;

std::string CheckRows(const std::vector<CJournalRow>& rows, const CStudent& student,
                      TimeSource source, CCsvDialect dialect) {
    const std::string written = CTableText::Csv(rows, source, dialect, student);
    const CJournalFileReading again = CJournalFileReader::Read(written);
    const std::string what = dialect == CCsvDialect::Standard() ? "written" : "written with commas";
    if (again.error) {
        return what + " as " + ShownBytes(written, kShownBytes) +
               ", refused: " + again.error->Describe();
    }
    if (again.rows != rows) {
        return what + " as " + ShownBytes(written, kShownBytes) + ", read back as other rows";
    }
    if (again.student != student) {
        return what + " as " + ShownBytes(written, kShownBytes) + ", read back as another student";
    }
    if (CTableText::Csv(again.rows, source, dialect, again.student) != written) {
        return what + " as " + ShownBytes(written, kShownBytes) + ", written again otherwise";
    }
    return {};
}

std::string CheckAsNote(std::string_view bytes) {
    CJournal journal;
    journal.OnStart();
    journal.OnStop({});
    journal.SetNote(0, std::string(bytes));
    const CJournalFileReading kept = CJournalFileReader::Read(journal.Csv());
    if (kept.error || kept.rows != journal.GetRows()) {
        return "as a note, it does not come back from the journal's file" +
               (kept.error ? ": " + kept.error->Describe() : std::string());
    }
    return {};
}

std::string CheckAsStudent(std::string_view bytes) {
    CJournal journal;
    journal.SetStudent({std::string(bytes), std::string(bytes)});
    const CJournalFileReading kept = CJournalFileReader::Read(journal.Csv());
    if (kept.error || kept.student != journal.GetStudent()) {
        return "as a student's name and class, it does not come back from the journal's file" +
               (kept.error ? ": " + kept.error->Describe() : std::string());
    }
    return {};
}

}  // namespace

std::string CheckJournalRoundTrip(std::string_view bytes) {
    const std::string shown = ShownBytes(bytes, kShownBytes) + ": ";
    const CJournalFileReading reading = CJournalFileReader::Read(bytes);
    if (reading.error && !reading.rows.empty()) {
        return shown + "refused, yet rows were loaded";
    }
    if (!reading.error) {
        for (const CCsvDialect dialect : {CCsvDialect::Standard(), CCsvDialect::DecimalComma()}) {
            if (const std::string fault =
                    CheckRows(reading.rows, reading.student, TimeSource::Stopwatch, dialect);
                !fault.empty()) {
                return shown + fault;
            }
        }
    }
    for (const auto check : {&CheckAsNote, &CheckAsStudent}) {
        if (const std::string fault = check(bytes); !fault.empty()) {
            return shown + fault;
        }
    }
    return {};
}

std::string CheckBuiltJournalRoundTrip(std::string_view bytes) {
    std::string fault;
    int actions = 0;
    std::optional<std::pair<std::vector<CJournalRow>, TimeSource>> checked;
    MakeJournalFromBytes(bytes, [&](const CJournal& journal) {
        ++actions;
        // An action that changed nothing (START, a cargo box) has nothing new to write.
        if (checked && checked->first == journal.GetRows() &&
            checked->second == journal.GetTimeSource()) {
            return true;
        }
        checked.emplace(journal.GetRows(), journal.GetTimeSource());
        for (const CCsvDialect dialect : {CCsvDialect::Standard(), CCsvDialect::DecimalComma()}) {
            fault = CheckRows(journal.GetRows(), journal.GetStudent(), journal.GetTimeSource(),
                              dialect);
            if (!fault.empty()) {
                fault = ShownBytes(bytes, kShownBytes) + " made a journal that after action " +
                        std::to_string(actions) + ", " + fault;
                return false;
            }
        }
        return true;
    });
    return fault;
}
