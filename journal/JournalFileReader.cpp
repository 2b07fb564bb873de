/*
 * Parses a journal's text into rows and the student, and gives either all of it or one fault with
 * its place. The first line settles the separator and decimal sign, then the version, which picks
 * the column layout; the student's lines, where the version has them, the headings and the rows
 * follow in that order through one CSV reader. CRowReader checks a row field by field and then the
 * fields against each other, while ReadRows checks what spans rows: their number, repeated runs
 * and the sum of characters. A failed check throws CFault, which Read turns into the result's
 * error.
 */
#include "JournalFileReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "CsvReader.h"
#include "Device.h"
#include "FormulaGuard.h"
#include "JournalFormat.h"
#include "JournalLayout.h"
#include "NoteText.h"
#include "ShownValue.h"

namespace {

using Format = CJournalFormat;

// The UTF-8 byte order mark. Read drops it, as the format's name must be the very first text that
// DialectOf sees.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The format's line: its name and its version.
constexpr std::size_t kFormatLineFields = 2;

// The heaviest load: every cargo weight on the thread, as the apparatus sums it.
double AllCargoMass() {
    // Serves as the upper bound of the mass column, worked out from the device with every flag
    // set, so that it follows the device's weights.
    std::array<bool, CDevice::kCargoCount> all{};
    all.fill(true);
    return ShownValue(CDevice::MassOf(all));
}

// The longest run the stopwatch can time, s: g_nElapsed is an int of milliseconds.
double LongestTime() {
    // With a 32-bit int this is 2147483647 ms, or about 2147483.647 s.
    return ShownValue(static_cast<double>(INT_MAX) * 0.001);
}

// The shortest time but 0 that the stopwatch shows, s: it counts whole milliseconds. The bound
// keeps every derived value of a row finite (CDerived).
constexpr double kShortestTime = 0.001;

// Thrown by the field checks with their place; caught once, in Read.
struct CFault {
    CReadError error;
};

// Columns count from 1; the checks here pass 0 when the fault is the whole line's, such as a wrong
// number of fields.
[[noreturn]] void Refuse(int line, int column, std::string message) {
    throw CFault{{line, column, std::move(message), {}}};
}

// A fault of one field in a row of the table, named by its column's heading.
[[noreturn]] void RefuseField(const CJournalLayout& layout, int line, int column,
                              std::string message) {
    // The column's constant is not its place in the file: the layout translates it. The column
    // must exist in this layout, since the result is dereferenced unchecked.
    const std::size_t position = *layout.PositionOf(column);
    throw CFault{{line, static_cast<int>(position) + 1, std::move(message),
                  std::string(layout.HeadingAt(position))}};
}

std::string Columns(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " column" : " columns");
}

// One row's fields, read with the place of each.
class CRowReader {
public:
    // Record and layout are held by reference and must outlive the reader; ReadRows makes one as a
    // temporary for each row.
    CRowReader(const CCsvRecord& record, CCsvDialect dialect, const CJournalLayout& layout)
        : m_record(record), m_dialect(dialect), m_layout(layout) {}

    CJournalRow Read() const {
        CJournalRow row;
        row.run = Run();
        // Worked out at the first row and kept for all later ones.
        static const double kAllCargo = AllCargoMass();
        row.mass = Number(Format::kMass, 0.0, kAllCargo, "from 0 to all cargo");
        row.pulleyRadius = PulleyRadius();
        row.weightRadius = Number(
            Format::kWeightRadius, CDevice::WeightRadiusAt(CDevice::kMinRadiusPosition),
            CDevice::WeightRadiusAt(CDevice::kMaxRadiusPosition), "within the slider's reach");
        row.height = Height();
        row.time = Time(Format::kTime);
        row.gate = Gate();
        // Needs row.gate, so the gate is read first; the validity check in turn needs the reason
        // and choice set here.
        ReadStanding(row);
        CheckValidity(row);
        // Comes after CheckValidity on purpose. A version 1 row marked "yes" with the gate not
        // reached and no reason agrees with itself as written; with the reason added earlier, its
        // "yes" would be refused.
        if (m_layout.Version() == 1 && row.gate.state == CGateTime::State::NotReached &&
            row.reason == RowReason::None) {
            row.reason = RowReason::NotReached;
        }
        CheckDerived();
        row.note = StudentText(Format::kNote, "the note");
        return row;
    }

private:
    const std::string& Field(int column) const {
        // Relies on ReadRows having compared the record's number of fields with the layout's, so
        // that each position exists.
        return m_record.fields[*m_layout.PositionOf(column)];
    }
    [[noreturn]] void Fault(int column, std::string message) const {
        RefuseField(m_layout, m_record.line, column, std::move(message));
    }

    int Run() const {
        const std::string& text = Field(Format::kRun);
        int run = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), run);
        // The whole field must be digits: "007" is run 7, while "12a", "+5" and an empty field are
        // refused. A number too big for an int shows up in the error code.
        const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (!digits || error != std::errc() || end != text.data() + text.size() || run < 1 ||
            run > Format::kMaxRun) {
            Fault(Format::kRun, CReadError::Quoted(text) + " is not a run number (1 to " +
                                    std::to_string(Format::kMaxRun) + ")");
        }
        return run;
    }

    // The number in `column`: the dialect's decimal separator, the C locale's form otherwise.
    double AnyNumber(int column) const {
        std::string text = Field(column);
        const char other = m_dialect.decimal == '.' ? ',' : '.';
        // The allowed characters keep out "inf" and "nan", which from_chars would accept, as well
        // as spaces. In a decimal comma file "1,5" passes and "1.5" does not.
        const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
            return (c >= '0' && c <= '9') || c == m_dialect.decimal || c == '-' || c == '+' ||
                   c == 'e' || c == 'E';
        });
        if (!plain || text.find(other) != std::string::npos) {
            Fault(column, CReadError::Quoted(Field(column)) + " is not a number");
        }
        std::replace(text.begin(), text.end(), m_dialect.decimal, '.');
        double value = 0.0;
        // from_chars reads a point whatever the locale, hence the replacement above. It stops at
        // the first character that does not fit, so "1.2.3" fails the test of the end below.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A value such as 1e999 is well formed but too large for a double, so it gets a message of
        // its own.
        if (error == std::errc::result_out_of_range) {
            Fault(column, CReadError::Quoted(Field(column)) + " is beyond what a number can hold");
        }
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            Fault(column, CReadError::Quoted(Field(column)) + " is not a number");
        }
        return value;
    }

    // Both bounds belong to the range; the text in `range` serves the message and must be kept in
    // line with them by the caller.
    double Number(int column, double min, double max, const char* range) const {
        const double value = AnyNumber(column);
        // The journal never writes a negative zero, and a range from 0 does not hold it.
        if (value == 0.0 && std::signbit(value)) {
            // Needs its own test, because -0.0 >= 0.0 is true and the range check below would let
            // it through.
            Fault(column, CReadError::Excerpt(Field(column)) +
                              " is a negative zero, out of its range (" + range + ")");
        }
        if (!(value >= min && value <= max)) {
            Fault(column,
                  CReadError::Excerpt(Field(column)) + " is out of its range (" + range + ")");
        }
        return value;
    }

    double Time(int column) const {
        const double time = Number(column, 0.0, LongestTime(), "from 0 to the stopwatch's end");
        // Exactly 0 passes and so does 0.001, but 0.0005 is refused.
        if (time > 0.0 && time < kShortestTime) {
            Fault(column, CReadError::Excerpt(Field(column)) +
                              " is more than 0 but less than the stopwatch's millisecond (0.001)");
        }
        return time;
    }

    double PulleyRadius() const {
        const double r = AnyNumber(Format::kPulleyRadius);
        for (const int step : CDevice::kPulleySteps) {
            // Compared exactly, with no tolerance: the field must parse to the very double that
            // PulleyRadiusOf gives for a step.
            if (r == CDevice::PulleyRadiusOf(step)) {
                return r;
            }
        }
        Fault(Format::kPulleyRadius, CReadError::Excerpt(Field(Format::kPulleyRadius)) +
                                         " is not the radius of a pulley step");
    }

    std::optional<double> Height() const {
        // An empty field is a run without a height, which is not the same as a height of 0.
        if (Field(Format::kHeight).empty()) {
            return std::nullopt;
        }
        // From 0: an entry of a few 1e-322 cm, above 0 as the h field takes it, is 0 m.
        return Number(Format::kHeight, 0.0, CDevice::kMaxHeightCm / 100.0,
                      "from 0 within the ruler's reach");
    }

    CGateTime Gate() const {
        // The field has three forms: empty for not measured, the fixed text for not reached, or
        // else a time, so that any other text is refused as not a number.
        const std::string& text = Field(Format::kGateTime);
        if (text.empty()) {
            return {};
        }
        if (text == Format::kGateNotReached) {
            return {CGateTime::State::NotReached, 0.0};
        }
        return {CGateTime::State::Reached, Time(Format::kGateTime)};
    }

    // The program's reason and the student's choice, as the reason column and the light gate
    // tell them: a reason of the student's after kLeftOutPrefix; a light gate not reached
    // without a reason, a run taken in (from version 2 on; version 1 knew no such reason).
    void ReadStanding(CJournalRow& row) const {
        // The guard's apostrophe, if there is one, stands before the prefix and would hide it from
        // the test below.
        const std::string text = CFormulaGuard::Unguarded(Field(Format::kReason));
        const bool notReached = row.gate.state == CGateTime::State::NotReached;
        if (text.starts_with(Format::kLeftOutPrefix)) {
            // StudentText takes the guard off the same field again, so the prefix's size is the
            // right offset into its text.
            row.choice.leftOut =
                StudentText(Format::kReason, "the reason", Format::kLeftOutPrefix.size());
            if (row.choice.leftOut.find_first_not_of(" \t\r\n") == std::string::npos) {
                Fault(Format::kReason, "a run left out without a reason");
            }
            // The student's reason does not displace the program's: both are kept, so a gate that
            // was not reached is still known.
            row.reason = notReached ? RowReason::NotReached : RowReason::None;
            return;
        }
        row.reason = Reason(text);
        if (row.reason == RowReason::NotReached && !notReached) {
            Fault(Format::kReason, "\"" + std::string(ReasonText(row.reason)) +
                                       "\" for a light gate that is not \"" +
                                       std::string(Format::kGateNotReached) + "\"");
        }
        // For example, a version 2 row with the gate not reached and an empty reason field that
        // reads as no reason becomes NotReached with takenIn set. The same row in version 1 leaves
        // here unchanged and gets its reason in Read.
        if (row.reason == RowReason::None && notReached && m_layout.Version() >= 2) {
            row.reason = RowReason::NotReached;
            row.choice.takenIn = true;
        }
    }

    RowReason Reason(const std::string& text) const {
        // The text must match one of the program's exactly, capitals and spaces included.
        for (const RowReason reason : kRowReasons) {
            if (text == ReasonText(reason)) {
                return reason;
            }
        }
        Fault(Format::kReason, CReadError::Quoted(text) + " is not a reason this program gives");
    }

    void CheckValidity(const CJournalRow& row) const {
        const std::string& text = Field(Format::kValid);
        if (text != Format::kValidYes && text != Format::kValidNo) {
            Fault(Format::kValid, CReadError::Quoted(text) + " is neither \"yes\" nor \"no\"");
        }
        // The column is not stored. It has to agree with what the row works out from its reason
        // and choice, so a "yes" or "no" edited by itself is refused.
        if ((text == Format::kValidYes) != row.IsValid()) {
            Fault(Format::kValid, row.IsValid()
                                      ? "\"no\" without a reason"
                                      : "\"yes\" with the reason \"" +
                                            CReadError::Excerpt(row.WhyNotCounted()) + "\"");
        }
    }

    // The derived values and their uncertainties, where the version has them.
    void CheckDerived() const {
        // These columns must hold numbers or be empty, but the values are dropped after the check.
        // Both ends of each range are included, and a column that the version lacks is skipped.
        for (const auto& [first, last] : {std::pair{Format::kFirstDerived, Format::kLastDerived},
                                          {Format::kFirstUncertainty, Format::kLastUncertainty}}) {
            for (int column = first; column <= last; ++column) {
                if (m_layout.PositionOf(column) && !Field(column).empty()) {
                    AnyNumber(column);
                }
            }
        }
    }

    // A text of the student's as the journal holds it (the note, or the reason for leaving the
    // run out, from `from` on): without the guard that the file puts before a text that a
    // spreadsheet would take for a formula, which no note's bound counts.
    std::string StudentText(int column, const char* what, std::size_t from = 0) const {
        // The guard goes first and `from` counts from what is left; the other way round, a guarded
        // text would be cut one character too early.
        std::string text = CFormulaGuard::Unguarded(Field(column)).substr(from);
        if (const std::size_t characters = CNoteText::Characters(text);
            characters > CNoteText::kMaxCharacters) {
            Fault(column, std::string(what) + " has " + std::to_string(characters) +
                              " characters, more than the " +
                              std::to_string(CNoteText::kMaxCharacters) + " a note can have");
        }
        if (const std::optional<std::size_t> at = CNoteText::FirstFault(text)) {
            // The fault's place is a byte offset, while the message counts characters from 1: a
            // control character after "abc" is at offset 3 and is reported as character 4.
            const std::size_t character =
                CNoteText::Characters(std::string_view(text).substr(0, *at)) + 1;
            Fault(column, std::string(what) +
                              " holds a control character or is not UTF-8 text, at its character " +
                              std::to_string(character));
        }
        return text;
    }

    const CCsvRecord& m_record;
    CCsvDialect m_dialect;
    const CJournalLayout& m_layout;
};

// The separator after the format's name on the first line tells the dialect; a spreadsheet may
// have put the name in quotes.
CCsvDialect DialectOf(std::string_view text) {
    const bool quoted = text.starts_with('"');
    std::string_view rest = text.substr(quoted ? 1 : 0);
    if (rest.starts_with(Format::kName)) {
        rest.remove_prefix(Format::kName.size());
        // A name that opens with a quote must close with one right after it, and a separator must
        // follow either way, so a longer name that merely begins like this one is refused. This
        // works on a copy of the view: ReadRows parses the line again from its start.
        if (!quoted || rest.starts_with('"')) {
            rest.remove_prefix(quoted ? 1 : 0);
            for (const CCsvDialect dialect :
                 {CCsvDialect::Standard(), CCsvDialect::DecimalComma()}) {
                if (rest.starts_with(dialect.separator)) {
                    return dialect;
                }
            }
        }
    }
    Refuse(1, 1,
           "this is not a lab journal of this program: its first line does not begin with \"" +
               std::string(Format::kName) + "\"");
}

// A fault of the CSV itself in a row of the table names the column's heading, as the row's own
// checks do; past the last column, the column it follows (most often a note that holds the
// separator without the quotes it needs).
CCsvRecord NextRecord(CCsvReader& reader, std::size_t columns,
                      const CJournalLayout* row = nullptr) {
    CCsvRecord record;
    // Any status but an error is passed on as the record; ReadRows takes one without fields as the
    // end of the text.
    if (reader.Next(record, columns) == CCsvReader::Status::Error) {
        CReadError error = reader.Error();
        // Error columns count from 1, so one past the last gives "after" and the last heading. A
        // column of 0 is the whole line's and gets no heading.
        if (row != nullptr && error.column > static_cast<int>(row->Count())) {
            error.heading = "after " + std::string(row->HeadingAt(row->Count() - 1));
        } else if (row != nullptr && error.column >= 1) {
            error.heading = row->HeadingAt(static_cast<std::size_t>(error.column - 1));
        }
        throw CFault{std::move(error)};
    }
    return record;
}

std::string VersionText(int version) {
    return std::string(Format::kVersionPrefix) + std::to_string(version);
}

// "version 1 or 2": the versions this program reads.
std::string KnownVersions() {
    std::string text = VersionText(Format::kOldestVersion);
    // Three versions would read "version 1, 2 or 3": a comma before each but the last.
    for (int version = Format::kOldestVersion + 1; version <= Format::kVersion; ++version) {
        text += (version == Format::kVersion ? " or " : ", ") + std::to_string(version);
    }
    return text;
}

// The layout of the version that the format's line names.
CJournalLayout CheckFormatLine(const CCsvRecord& record) {
    const std::string version = VersionText(Format::kVersion);
    if (record.fields.size() != kFormatLineFields) {
        Refuse(record.line, 0,
               "the format's line has " + std::to_string(record.fields.size()) +
                   " fields instead of 2: its name and \"" + version + "\"");
    }
    const std::string& field = record.fields[1];
    // Every version from the oldest to the current one must have a layout in CJournalLayout, as
    // the result is dereferenced without a test.
    for (int known = Format::kOldestVersion; known <= Format::kVersion; ++known) {
        if (field == VersionText(known)) {
            return *CJournalLayout::OfVersion(known);
        }
    }
    const bool named = field.starts_with(Format::kVersionPrefix);
    const std::string number = named ? field.substr(Format::kVersionPrefix.size()) : "";
    // A later version of the format is named as it stands; a number longer than any version's is
    // no version, and is quoted, cut, as any other text.
    constexpr std::size_t kVersionDigits = 9;
    // "version 12" would be reported as an unknown version, while "version x" or plain "12" falls
    // through to the last message.
    const bool isVersion =
        !number.empty() && number.size() <= kVersionDigits &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (isVersion) {
        Refuse(record.line, 2,
               "version " + number +
                   " of the journal's format is unknown here; this program reads " +
                   KnownVersions());
    }
    Refuse(record.line, 2,
           CReadError::Quoted(field) + " is not the format's version (\"" + version + "\")");
}

// The text of a student's line labelled `key`, as CStudent takes it.
std::string StudentField(CCsvReader& reader, std::string_view key, const char* what) {
    const CCsvRecord record = NextRecord(reader, Format::kStudentLines);
    if (record.fields.size() != Format::kStudentLines) {
        Refuse(record.line, 0,
               "the line of " + std::string(what) + " has " + std::to_string(record.fields.size()) +
                   (record.fields.size() == 1 ? " field" : " fields") + " instead of 2: \"" +
                   std::string(key) + "\" and " + what);
    }
    // The label is checked before the value, so that a missing or swapped line is reported as such
    // and its text is not taken for the name or class.
    if (record.fields[0] != key) {
        Refuse(record.line, 1,
               CReadError::Quoted(record.fields[0]) + " where \"" + std::string(key) +
                   "\" belongs, before " + what);
    }
    // Unguarded before counting, so the added apostrophe does not use up one of the characters
    // allowed.
    std::string text = CFormulaGuard::Unguarded(record.fields[1]);
    if (const std::size_t characters = CNoteText::Characters(text);
        characters > CStudent::kMaxCharacters) {
        Refuse(record.line, 2,
               std::string(what) + " has " + std::to_string(characters) +
                   " characters, more than the " + std::to_string(CStudent::kMaxCharacters) +
                   " it can have");
    }
    if (const std::optional<std::size_t> at = CStudent::FirstFault(text)) {
        const std::size_t character =
            CNoteText::Characters(std::string_view(text).substr(0, *at)) + 1;
        Refuse(record.line, 2,
               std::string(what) +
                   " holds a control character, a tab or a line break, or is not UTF-8 text, at "
                   "its character " +
                   std::to_string(character));
    }
    return text;
}

CStudent ReadStudent(CCsvReader& reader) {
    CStudent student;
    // Each call takes the next line from the reader, so the order of these two is the order in the
    // file.
    student.name = StudentField(reader, Format::kStudentKey, "the student's name");
    student.group = StudentField(reader, Format::kClassKey, "the class");
    return student;
}

void CheckHeadings(const CCsvRecord& record, const CJournalLayout& layout) {
    for (std::size_t i = 0; i < layout.Count(); ++i) {
        // Headings are compared from the left, so a wrong one is named with its column before a
        // shortage further right is reported.
        if (i >= record.fields.size()) {
            Refuse(record.line, 0,
                   "the headings have " + Columns(record.fields.size()) + " instead of " +
                       std::to_string(layout.Count()));
        }
        if (record.fields[i] != layout.HeadingAt(i)) {
            Refuse(record.line, static_cast<int>(i) + 1,
                   "the heading " + CReadError::Quoted(record.fields[i]) + " where \"" +
                       std::string(layout.HeadingAt(i)) + "\" belongs");
        }
    }
}

std::vector<CJournalRow> ReadRows(std::string_view text, CCsvDialect dialect, CStudent& student) {
    // Starts at the format's line, which DialectOf has looked at but not consumed.
    CCsvReader reader(text, dialect.separator);
    const CJournalLayout layout = CheckFormatLine(NextRecord(reader, kFormatLineFields));
    if (layout.HasStudent()) {
        student = ReadStudent(reader);
    }
    const std::size_t columns = layout.Count();
    const CCsvRecord headings = NextRecord(reader, columns);
    // The text ended before the table began. CheckHeadings would otherwise report this as headings
    // with 0 columns.
    if (headings.fields.empty()) {
        Refuse(headings.line, 0, "the headings are missing");
    }
    CheckHeadings(headings, layout);
    std::vector<CJournalRow> rows;
    std::unordered_map<int, int> lineOfRun;
    std::size_t noteCharacters = 0;
    for (CCsvRecord record = NextRecord(reader, columns, &layout); !record.fields.empty();
         record = NextRecord(reader, columns, &layout)) {
        // Tested before the row is read: a table with exactly the maximum passes, and the next
        // record is refused whatever it holds.
        if (rows.size() == static_cast<std::size_t>(Format::kMaxRuns)) {
            Refuse(record.line, 0,
                   "more than the " + std::to_string(Format::kMaxRuns) +
                       " runs a lab journal can hold");
        }
        // An empty line arrives as one empty field. It is tested before the number of fields,
        // which would give a less helpful message.
        if (record.fields.size() == 1 && record.fields[0].empty()) {
            Refuse(record.line, 0, "an empty line (only the file's last line may be empty)");
        }
        // Must come before CRowReader, which looks up fields by position without checking that
        // they are there.
        if (record.fields.size() != columns) {
            Refuse(record.line, 0,
                   "this line has " + Columns(record.fields.size()) + " instead of " +
                       std::to_string(columns));
        }
        CJournalRow row = CRowReader(record, dialect, layout).Read();
        // Runs may come in any order but not twice. try_emplace leaves the earlier entry as it is,
        // so the message can name the line that had the number first.
        if (const auto [first, isNew] = lineOfRun.try_emplace(row.run, record.line); !isNew) {
            RefuseField(layout, record.line, Format::kRun,
                        "run " + std::to_string(row.run) + " twice: line " +
                            std::to_string(first->second) + " has it already");
        }
        // Counts the same texts as CJournal::StudentCharacters. The sum may reach the maximum but
        // not pass it.
        noteCharacters +=
            CNoteText::Characters(row.note) + CNoteText::Characters(row.choice.leftOut);
        if (noteCharacters > CNoteText::kMaxCharactersInAll) {
            RefuseField(layout, record.line, Format::kNote,
                        "with this note the notes hold more than the " +
                            std::to_string(CNoteText::kMaxCharactersInAll) +
                            " characters that a journal's notes can hold in all");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

CJournalFileReading CJournalFileReader::Read(std::string_view bytes) {
    CJournalFileReading reading;
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    try {
        // The dialect has to be known first, because its separator is what splits even the
        // format's line into fields.
        reading.dialect = DialectOf(bytes);
        reading.rows = ReadRows(bytes, reading.dialect, reading.student);
    } catch (const CFault& fault) {
        reading.rows.clear();
        // ReadStudent may have filled this before a later row failed, so it is reset to keep the
        // result all or nothing. The dialect stays as it was found.
        reading.student = {};
        reading.error = fault.error;
    }
    return reading;
}
