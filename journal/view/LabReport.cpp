/*
 * Turns a journal into a printable lab report with a title and six numbered sections. The
 * constructor runs a CReportBuilder once, which reads the journal, formats its tables through cell
 * classes and hands the printer stretches of HTML and recorded plots; after that the report works
 * from its printer alone, and Print lays it out. A table is described as a list of CColumn, whose
 * cells return rich text already, so plain text passes through CReportText on its way in. The
 * sections must be added in their printed order, because the headings carry their numbers as fixed
 * text.
 */
#include "LabReport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Agreement.h"
#include "Device.h"
#include "NoteText.h"
#include "PlotChart.h"
#include "PlotPicture.h"
#include "PlotText.h"
#include "ReportPaper.h"
#include "ReportPlots.h"
#include "ReportText.h"
#include "RunCells.h"
#include "SeriesCells.h"
#include "UncertaintyText.h"
#include "ValueText.h"

namespace {
constexpr const char* kMutedColour = "#7f7f7f";  // the runs that do not count

// The rows [first, first + count) of one of the journal's tables.
struct CRows {
    // An index into the journal's table, not into the report's, and so also the number of rows
    // left out ahead of it.
    int first = 0;
    int count = 0;
};

// Keeps the end of a table that is too long: 5 rows with a limit of 3 give {2, 3}, and 2 rows give
// {0, 2}. As `count` is at most `size`, the unsigned subtraction cannot wrap.
CRows LastRows(std::size_t size, std::size_t limit) {
    const std::size_t count = std::min(size, limit);
    return {static_cast<int>(size - count), static_cast<int>(count)};
}

// Keeps the start of a table: 5 rows with a limit of 3 give {0, 3}. The series are cut this way,
// so the numbers that Numbered gives them begin at 1.
CRows FirstRows(std::size_t size, std::size_t limit) {
    return {0, static_cast<int>(std::min(size, limit))};
}

// One column of a report's table: its heading and its cell in a row, as rich text.
struct CColumn {
    // Plain text, unlike what `cell` returns: TableHtml passes it through CReportText::Plain
    // itself.
    QString heading;
    // Takes the row's index in the journal's table; the result goes into the page as it is, so it
    // must be valid HTML.
    std::function<QString(int row)> cell;
    bool words = false;  // aligned left, wrapped as typed; numbers are aligned right
    // In two lines, for a table of many columns: the heading's quantity above its unit, a value
    // above its uncertainty.
    bool stacked = false;
};

// `text` in two lines, broken before `at` (which it drops), or as it is without it.
QString TwoLines(const QString& text, const QString& at, const QString& kept) {
    // Splits at the first match: "1.23 ± 0.04" with " ± " as `at` and "± " as `kept` becomes
    // "1.23" above "± 0.04". Each half goes through Plain by itself and the line break is put
    // between them afterwards, so that it stays a tag.
    const qsizetype split = text.indexOf(at);
    if (split < 0) {
        return CReportText::Plain(text);
    }
    return CReportText::Plain(text.left(split)) + QStringLiteral("<br>") +
           CReportText::Plain(kept + text.mid(split + at.size()));
}

// A column of the journal's own table, as the window shows it: plain text.
CColumn ColumnOf(const CTableCells& table, int column, bool words = false) {
    // The cell refers to `table` and reads it only when TableHtml asks, so the table must outlive
    // the column. The builder's m_runs and m_seriesTable do.
    return {table.HeadingText(column),
            [&table, column](int row) { return CReportText::Plain(table.Text(row, column)); },
            words};
}

// A reading of the journal's table of runs without the uncertainty that every run's reading of
// it has alike: the report states it once, above the table.
CColumn ReadingColumnOf(const CTableCells& table, int column) {
    // What stands before the first " ± " is kept, so "0.50 ± 0.01" becomes "0.50"; a text without
    // the sign comes through whole. Whoever uses this column has to print the dropped uncertainty
    // elsewhere, as AddTitle and AddRuns do.
    return {
        table.HeadingText(column), [&table, column](int row) {
            return CReportText::Plain(table.Text(row, column).section(QStringLiteral(" ± "), 0, 0));
        }};
}

// The same for a table of many columns: each value above its uncertainty, a verdict above its
// deviation.
CColumn StackedColumnOf(const CTableCells& table, int column) {
    return {table.HeadingText(column),
            [&table, column](int row) {
                const QString text = table.Text(row, column);
                // The plus-minus sign is looked for first, so a value that also has a bracket
                // breaks at the sign. A text with neither stays on one line, because TwoLines
                // finds nothing to split at.
                return text.contains(QStringLiteral(" ± "))
                           ? TwoLines(text, QStringLiteral(" ± "), QStringLiteral("± "))
                           : TwoLines(text, QStringLiteral(" ("), QStringLiteral("("));
            },
            false, true};
}

// Row 0 reads 1. The series tables of sections 1 and 3 use this over the same m_seriesRows, which
// is how a reader matches a series from one table to the next.
CColumn Numbered(const QString& heading) {
    return {heading, [](int row) { return QString::number(row + 1); }};
}

// An HTML table with the headings in its head, repeated on every page it runs over; rows for
// which `muted` says so are grey.
QString TableHtml(const std::vector<CColumn>& columns, CRows rows,
                  const std::function<bool(int row)>& muted = {}) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const CColumn& column : columns) {
        // A stacked heading loses the space before its bracket but keeps the bracket: "a (m/s²)"
        // becomes "a" above "(m/s²)".
        html += QStringLiteral("<th>%1</th>")
                    .arg(column.stacked
                             ? TwoLines(column.heading, QStringLiteral(" ("), QStringLiteral("("))
                             : CReportText::Plain(column.heading));
    }
    html += QStringLiteral("</tr></thead><tbody>");
    // `row` is the index in the journal's table: with `first` 2 and `count` 3 it takes 2, 3 and 4.
    // Without rows the headings stand over an empty body.
    for (int row = rows.first; row < rows.first + rows.count; ++row) {
        // `muted` is tested before it is called, since the default is an empty std::function and
        // calling one throws.
        const QString grey =
            muted && muted(row) ? QStringLiteral("color:%1;").arg(kMutedColour) : QString();
        html += QStringLiteral("<tr>");
        for (const CColumn& column : columns) {
            // All four places are filled in one pass, so a percent sign with a digit in a
            // student's note stays as typed. The pre-wrap style keeps the line breaks and spaces
            // of a column of words, which HTML would otherwise run together.
            html += QStringLiteral("<td align=\"%1\" style=\"%2%3\">%4</td>")
                        .arg(column.words ? QStringLiteral("left") : QStringLiteral("right"), grey,
                             column.words ? QStringLiteral("white-space:pre-wrap;") : QString(),
                             column.cell(row));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table>");
}

// For plain text only, as tags in `text` would be treated as text. Parts that are HTML already are
// wrapped by hand, as the fit under a plot is.
QString Paragraph(const QString& text) {
    return QStringLiteral("<p>%1</p>").arg(CReportText::Plain(text));
}

// The level goes in first, into the opening and the closing tag alike, and the text last, so that
// a percent sign in the text is not taken for a place to fill.
QString Heading(int level, const QString& text) {
    return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(CReportText::Plain(text));
}

// Whose report it is, as the journal names them; nothing where it names nobody.
QString StudentHtml(const CStudent& student) {
    QStringList parts;
    for (const auto& [label, text] :
         {std::pair{QCoreApplication::translate("CLabReport", "Student:"), &student.name},
          {QCoreApplication::translate("CLabReport", "Class:"), &student.group}}) {
        // An empty field is left out together with its label. A student with a name but no class
        // gives one part and no separator.
        if (!text->empty()) {
            parts << QStringLiteral("<b>%1</b> %2")
                         .arg(CReportText::Plain(label),
                              // Isolated as a note is: a name in Arabic reads right to left.
                              CReportText::Note(*text, 2 * CStudent::kMaxCharacters));
        }
    }
    return parts.isEmpty()
               ? QString()
               : QStringLiteral("<p>%1</p>").arg(parts.join(QStringLiteral("&nbsp;&nbsp;&nbsp; ")));
}

// A phrase without a full stop, because it ends the sentence "The analysis takes %4." in AddTitle.
// Anything but Stopwatch reads as the light gate.
QString TimeSourceText(TimeSource source) {
    return source == TimeSource::Stopwatch
               ? QCoreApplication::translate("CLabReport",
                                             "the stopwatch's times, read at STOP (t)")
               : QCoreApplication::translate(
                     "CLabReport",
                     "the light gate's times, when the cargo first reached the "
                     "height marker (light gate t)");
}

// lupdate skips a count written as a cast: the counts are named first.
QString Runs(std::size_t count) {
    const int runs = static_cast<int>(count);
    // One run has a text of its own because, with no translation loaded, Qt only puts the number
    // in place of %n, and the result would be "1 runs".
    return count == 1 ? QCoreApplication::translate("CLabReport", "1 run")
                      : QCoreApplication::translate("CLabReport", "%n runs", nullptr, runs);
}

// The report's parts, built section by section.
class CReportBuilder {
public:
    // Both row ranges are settled here, so the tables and the notes on what they leave out agree.
    // The members are initialised in the order of their declaration, not of this list: m_journal
    // must stay declared before the two cell tables made from it, and m_series before
    // m_seriesRows.
    CReportBuilder(const CJournal& journal, const QDateTime& made, CReportPrinter& printer)
        : m_journal(journal),
          m_series(journal.GetSeries()),
          m_runRows(LastRows(journal.GetRows().size(), CLabReport::kMaxRunRows)),
          m_seriesRows(FirstRows(m_series.size(), CLabReport::kMaxSeriesRows)),
          m_made(made),
          m_printer(printer) {}

    // The order must match the numbers written into the headings, and the paragraph on
    // uncertainties refers to section 6 by number. The last Flush is for AddFormulas, which leaves
    // its text in m_html.
    void Build() {
        AddTitle();
        AddSetUps();
        AddRuns();
        AddSeries();
        AddReactionTime();
        AddPlots();
        AddFormulas();
        Flush();
    }

private:
    // Rich text goes to the printer a section at a time, the steps at which the layout can stop:
    // pieces of one paragraph must go together, or they would run into one.
    void Html(const QString& html) { m_html += html; }
    // Does nothing when no text waits, so calling it again after a flushed part adds no empty
    // piece. Clearing m_html keeps a section from reaching the printer twice.
    void Flush() {
        if (!m_html.isEmpty()) {
            m_printer.AddHtml(m_html);
            m_html.clear();
        }
    }

    void AddTitle() {
        const std::size_t rows = m_journal.GetRows().size();
        // An int, because translate takes the number for %n as one.
        const int series = static_cast<int>(m_series.size());
        Html(
            Heading(1, QCoreApplication::translate(
                           "CLabReport", "Lab report: the moment of inertia of a cross pendulum")));
        Html(StudentHtml(m_journal.GetStudent()));
        //: %1 the day, %2 the time of day the report was made.
        Html(Paragraph(
            QCoreApplication::translate("CLabReport", "Kalvex pendulum, made on %1 at %2.")
                .arg(CValueText::Day(m_made.date()), CValueText::TimeOfDay(m_made.time()))));
        //: %1 the runs, as "12 runs"; %2 how many of them count; %3 the series, as "3 series";
        //: %4 the times that the analysis takes.
        Html(Paragraph(
            QCoreApplication::translate("CLabReport", "%1, %2 valid, in %3. The analysis takes %4.")
                .arg(Runs(rows))
                .arg(m_journal.CountValid())
                .arg(QCoreApplication::translate("CLabReport", "%n series", nullptr, series),
                     TimeSourceText(m_journal.GetTimeSource()))));
        Html(Paragraph(
            QCoreApplication::translate("CLabReport",
                                        "The apparatus: g = %1 m/s², the four rod weights together "
                                        "4·m0 = %2 kg, the cross without them I0 = %3 kg·m².")
                .arg(CValueText::Shown(CDevice::kGravity),
                     CValueText::Shown(CDevice::kRodWeightsMass),
                     CValueText::Shown(CDevice::kCrossInertia))));
        Html(Paragraph(UncertaintiesText()));
        Flush();
    }

    // Which standard uncertainties the numbers carry, and why.
    QString UncertaintiesText() const {
        const CStopwatchDelay& delay = m_journal.GetStopwatchDelay();
        // Only the reason given for u(t) is chosen here; the number itself comes from
        // GetTimeUncertainty. At exactly kReactionRuns runs the measured spread is already named,
        // and below that the text says how many runs are needed.
        const QString stopwatch =
            delay.Count() >= CUncertainty::kReactionRuns
                ? QCoreApplication::translate(
                      "CLabReport", "the spread of the stopwatch against the light gate over %1")
                      .arg(Runs(delay.Count()))
                : QCoreApplication::translate(
                      "CLabReport",
                      "the typical spread of a stop by eye, until %1 runs have both "
                      "times")
                      .arg(CUncertainty::kReactionRuns);
        // The first arg call fills %1 to %5 and the second the remaining %6, so a new place in the
        // text has to keep this numbering. The step's uncertainty is the standard deviation of a
        // value spread evenly over it: 0.010 s / √12 ≈ 0.0029 s.
        return QCoreApplication::translate(
                   "CLabReport",
                   "Every measured number is given ± its standard uncertainty u, and the values "
                   "derived from it by first-order propagation (section 6). u(h) = %1 m: the "
                   "marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. "
                   "u(t) = %4 s for a light gate time: the model's 10 ms step / √12; the gate is "
                   "late by %5 s on average, which is stated here and not subtracted. m, r, R, g, "
                   "4·m0 and I0 are exact. A value \"agrees\" with theory within %6 u of it and "
                   "\"differs\" beyond.")
            .arg(CValueText::Shown(CUncertainty::kHeight),
                 CValueText::Rough(m_journal.GetTimeUncertainty(TimeSource::Stopwatch).OfRun()),
                 stopwatch, CValueText::Rough(CUncertainty::StepReading()),
                 CValueText::Shown(CUncertainty::GateBias()))
            .arg(CAgreement::kWithin);
    }

    void AddSetUps() {
        Html(Heading(2, QCoreApplication::translate("CLabReport", "1. The set-up of each series")));
        // The heading is already added, so section 1 appears even without a series and the
        // numbering has no gap.
        if (m_series.empty()) {
            Html(Paragraph(QCoreApplication::translate(
                "CLabReport", "No series: no run counts for the analysis.")));
            Flush();
            return;
        }
        Html(Paragraph(QCoreApplication::translate(
            "CLabReport",
            "A series holds the valid runs with equal cargo mass m, pulley radius r, distance R "
            "of the rod weights and height h.")));
        AddSeriesLeftOut();
        using S = CSeriesCells;
        const CTableCells& t = m_seriesTable;
        // The list is built from the series itself and limited by CLabReport::kListedRuns. Row i
        // of the table has to be m_series[i], or the runs would stand beside another series'
        // settings.
        const CColumn runs = {
            t.HeadingText(S::kRuns),
            [this](int row) {
                return CReportText::Plain(CReportText::RunList(
                    m_series[static_cast<std::size_t>(row)].runs, CLabReport::kListedRuns));
            },
            true};
        // The height comes without its uncertainty, which AddTitle has given as u(h); the masses
        // and radii are stated there to be exact.
        Html(
            TableHtml({Numbered(QCoreApplication::translate("CLabReport", "series")), runs,
                       ColumnOf(t, S::kCount), ColumnOf(t, S::kMass), ColumnOf(t, S::kPulleyRadius),
                       ColumnOf(t, S::kWeightRadius), ReadingColumnOf(t, S::kHeight)},
                      m_seriesRows));
        Flush();
    }

    void AddRuns() {
        Html(Heading(2, QCoreApplication::translate("CLabReport", "2. The runs")));
        Html(Paragraph(QCoreApplication::translate(
            "CLabReport",
            "Every run that STOP ended, in the order of recording. A run counts when it started at "
            "rest at the 0 mark and nothing was changed on the way; the others are grey, with the "
            "reason, and left out of the series and the plots.")));
        AddRunsLeftOut();
        using R = CRunCells;
        const CTableCells& t = m_runs;
        // Used for both tables below, so a run that does not count is grey in its readings and in
        // its derived values.
        const auto muted = [&t](int row) { return t.IsMuted(row); };
        // Takes the note from the journal, so that CReportText::Note can cut it to
        // kMaxNoteCharacters. This relies on the table and GetRows() having the same order, as
        // `row` indexes both.
        const CColumn note = {t.HeadingText(R::kNote),
                              [this](int row) {
                                  return CReportText::Note(
                                      m_journal.GetRows()[static_cast<std::size_t>(row)].note,
                                      CLabReport::kMaxNoteCharacters);
                              },
                              true};
        // Belongs to the table that follows: ReadingColumnOf drops the uncertainty of h and of
        // both times from its cells, and here it is stated for all of them.
        Html(Paragraph(
            QCoreApplication::translate(
                "CLabReport",
                "Each run's readings have the same standard uncertainties: u(h) = %1 "
                "m, u(t) = %2 s for the stopwatch and %3 s for the light gate.")
                .arg(CValueText::Shown(CUncertainty::kHeight),
                     CValueText::Rough(m_journal.GetTimeUncertainty(TimeSource::Stopwatch).OfRun()),
                     CValueText::Rough(CUncertainty::StepReading()))));
        Html(TableHtml({ColumnOf(t, R::kRun), ColumnOf(t, R::kMass), ColumnOf(t, R::kPulleyRadius),
                        ColumnOf(t, R::kWeightRadius), ReadingColumnOf(t, R::kHeight),
                        ReadingColumnOf(t, R::kTime), ReadingColumnOf(t, R::kGateTime),
                        ColumnOf(t, R::kValidity, true), note},
                       m_runRows, muted));
        Flush();
        Html(Heading(
            3, QCoreApplication::translate("CLabReport", "The values derived from each run")));
        // The run's number opens this table too, as it is the link back to the readings above. The
        // loop takes in both ends, so the derived columns must stay one unbroken range in
        // CRunCells, which AddFormulas walks as well.
        std::vector<CColumn> derived = {ColumnOf(t, R::kRun)};
        for (int column = R::kFirstDerived; column <= R::kLastDerived; ++column) {
            derived.push_back(StackedColumnOf(t, column));
        }
        Html(TableHtml(derived, m_runRows, muted));
        Flush();
    }

    // What the tables of runs leave out, and where it is whole.
    void AddRunsLeftOut() {
        const std::size_t rows = m_journal.GetRows().size();
        // With 5 rows and a limit of 3, `first` is 2: the text says that the last 3 are listed and
        // the first 2 left out. The run numbers are read from the rows rather than worked out from
        // positions. There is at least one row in this branch, so back() is valid.
        if (m_runRows.count < static_cast<int>(rows)) {
            Html(Paragraph(
                QCoreApplication::translate(
                    "CLabReport",
                    "The journal holds %1 runs: these tables list the last %2, runs %3 "
                    "to %4, and leave out the first %5. The journal's CSV file "
                    "(\"Export CSV...\") holds every run, and the series and the plots "
                    "below take every valid run.")
                    .arg(static_cast<qulonglong>(rows))
                    .arg(m_runRows.count)
                    .arg(m_journal.GetRows()[static_cast<std::size_t>(m_runRows.first)].run)
                    .arg(m_journal.GetRows().back().run)
                    .arg(m_runRows.first)));
        }
        // Outside the condition, so it is printed whether or not the tables are cut.
        Html(Paragraph(
            QCoreApplication::translate("CLabReport",
                                        "A note of more than %1 characters shows its first ones "
                                        "and its length; the journal and its CSV file keep it "
                                        "whole.")
                .arg(CLabReport::kMaxNoteCharacters)));
    }

    // What the tables of series leave out, and where it is whole.
    void AddSeriesLeftOut() {
        // Sections 1 and 3 both call this, since their tables share m_seriesRows. With 5 series
        // and a limit of 3 it reports 3 listed and 2 left out; when all of them fit it adds
        // nothing.
        if (m_seriesRows.count < static_cast<int>(m_series.size())) {
            Html(Paragraph(
                QCoreApplication::translate("CLabReport",
                                            "The journal's runs form %1 series: these tables list "
                                            "the first %2 and leave out %3, which the journal "
                                            "window's table of series of repeats lists; the plots "
                                            "take every series.")
                    .arg(m_series.size())
                    .arg(m_seriesRows.count)
                    .arg(m_series.size() - static_cast<std::size_t>(m_seriesRows.count))));
        }
    }

    void AddSeries() {
        Html(Heading(
            2, QCoreApplication::translate("CLabReport", "3. The series: means and deviations")));
        if (m_series.empty()) {
            Html(Paragraph(QCoreApplication::translate("CLabReport", "No series.")));
            Flush();
            return;
        }
        Html(Paragraph(QCoreApplication::translate(
            "CLabReport",
            "The mean time of each series ± its standard uncertainty and the sample standard "
            "deviation of its times, and the values derived from the mean time ± theirs.")));
        AddSeriesLeftOut();
        using S = CSeriesCells;
        const CTableCells& t = m_seriesTable;
        // The mean time keeps its uncertainty in the cell, unlike the readings of single runs: it
        // depends on the spread and the number of runs of each series, so no one value could be
        // stated above the table.
        Html(TableHtml(
            {Numbered(QCoreApplication::translate("CLabReport", "series")), ColumnOf(t, S::kCount),
             ColumnOf(t, S::kMeanTime), ColumnOf(t, S::kTimeDeviation)},
            m_seriesRows));
        Flush();
        Html(Heading(3, QCoreApplication::translate(
                            "CLabReport", "The values derived from each series' mean time")));
        std::vector<CColumn> derived = {
            Numbered(QCoreApplication::translate("CLabReport", "series"))};
        for (int column = S::kFirstDerived; column <= S::kLastDerived; ++column) {
            derived.push_back(StackedColumnOf(t, column));
        }
        Html(TableHtml(derived, m_seriesRows));
        Flush();
    }

    void AddReactionTime() {
        Html(Heading(2, QCoreApplication::translate("CLabReport",
                                                    "4. The stopwatch against the light gate")));
        const CStopwatchDelay& delay = m_journal.GetStopwatchDelay();
        Html(Paragraph(
            CUncertaintyText::Delay(delay, m_journal.GetTimeUncertainty(TimeSource::Stopwatch))));
        // Has to come before *delay.Mean() below: with no run counted there is no mean to read,
        // and the paragraph just added is the whole section.
        if (delay.Count() == 0) {
            Flush();
            return;
        }
        // The 2 × delay / t follows from a being proportional to 1 / t² for a fixed height: a
        // delay of 0.1 s on a time of 4 s makes a smaller by about 2 × 0.1 / 4 = 5 %.
        QString meaning = QCoreApplication::translate(
            "CLabReport",
            "The delay of each run is its stopwatch time less its light gate time. Its spread is "
            "the u(t) of each stopwatch time, which a series' mean reduces. Its mean is a bias "
            "that no repeat removes: a late stop makes t long, a small and I large, by about "
            "2 × delay / t.");
        // An empty result means that the effect could not be worked out for both series; the
        // general explanation then stands without the example.
        if (const QString effect = DelayEffect(*delay.Mean()); !effect.isEmpty()) {
            meaning += QLatin1Char(' ') + effect;
        }
        if (m_journal.GetTimeSource() == TimeSource::LightGate) {
            meaning +=
                QLatin1Char(' ') +
                QCoreApplication::translate("CLabReport",
                                            "This analysis takes the light gate's times, which the "
                                            "delay does not touch.");
        }
        Html(Paragraph(meaning));
        Flush();
    }

    // What the mean delay does to I of the series with the shortest and the longest mean time,
    // were the stopwatch's times the analysis': I from the mean time against I from the mean time
    // less the delay.
    QString DelayEffect(double delay) const {
        const auto shortest = std::min_element(
            m_series.begin(), m_series.end(),
            [](const CSeries& a, const CSeries& b) { return a.meanTime < b.meanTime; });
        // An empty list gives end(), which must not be dereferenced. `longest` needs no such
        // check, as it comes from the same range; with a single series both point to that one.
        if (shortest == m_series.end()) {
            return {};
        }
        const auto longest = std::max_element(
            m_series.begin(), m_series.end(),
            [](const CSeries& a, const CSeries& b) { return a.meanTime < b.meanTime; });
        const auto percent = [delay](const CSeries& s) -> std::optional<double> {
            const auto timed =
                CDerived::From(s.mass, s.pulleyRadius, s.weightRadius, s.height, s.meanTime);
            const auto without = CDerived::From(s.mass, s.pulleyRadius, s.weightRadius, s.height,
                                                s.meanTime - delay);
            if (!timed || !without) {
                return std::nullopt;
            }
            return (timed->inertia / without->inertia - 1.0) * 100.0;
        };
        const std::optional<double> low = percent(*shortest);
        const std::optional<double> high = percent(*longest);
        // The sentence compares the two ends, so it is given with both percentages or not at all.
        if (!low || !high) {
            return {};
        }
        return QCoreApplication::translate(
                   "CLabReport",
                   "Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by "
                   "%3 % for that of the longest (%4 s), were the analysis the stopwatch's: the "
                   "short falls most, which lifts the intercept of I against R².")
            .arg(CValueText::Percent(*low), CValueText::Derived(shortest->meanTime),
                 CValueText::Percent(*high), CValueText::Derived(longest->meanTime));
    }

    // Writes its heading by hand because Heading has no place for a style. After the introduction
    // each kind, in the order of CPlot::kKinds, becomes either text in m_html or a picture given
    // straight to the printer.
    void AddPlots() {
        // On a page of their own, so that a plot's title never ends a page of tables.
        Html(QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>")
                 .arg(CReportText::Plain(
                     QCoreApplication::translate("CLabReport", "5. The plots"))));
        Html(Paragraph(QCoreApplication::translate(
            "CLabReport",
            "Each point is a series, with error bars of ± its standard uncertainty (a bar "
            "smaller than the point hides behind it; on ε against M one slanted bar, as both "
            "come from one a). The points of series that share the settings a plot holds fixed "
            "form a line, and the weighted least-squares line through them, each point weighed "
            "by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the "
            "intercept ± their standard uncertainties, whether the theory lies within 2 u of "
            "them, and χ² per degree of freedom.")));
        for (const CPlot::Kind kind : CPlot::kKinds) {
            const CPlot& plot = m_journal.GetPlot(kind);
            const QString title = Heading(3, CPlotText::Title(kind));
            // A plot with nothing to draw keeps its title and says why, so the reader sees that it
            // was not forgotten.
            if (!CPlotChart::AnyDrawn(plot)) {
                Html(title + Paragraph(CPlotText::TooFewPoints(kind)));
                continue;
            }
            // The waiting text must reach the printer before the picture, or the introduction and
            // the notes on plots without a drawing would come out after it.
            Flush();
            // `picture` lasts for this round only, and the printer is given what Record makes of
            // it. The title and the fit go along in the same call instead of through Html, and the
            // fit is HTML already, so it is wrapped without Plain.
            CPlotPicture picture(plot, m_series);
            m_printer.AddPlot(title, CReportPlots::Record(picture),
                              QStringLiteral("<p>%1</p>").arg(CPlotChart::FitHtml(plot, m_series)));
        }
        Flush();
    }

    // Lists the derived columns first and then three rules written out here. By the rule for a
    // mean, times of 2.0 s and 2.2 s give 2.1 s with s = √(0.02 / 1) ≈ 0.14 s. With u(t) = 0.1 s,
    // u(mean t) is √((0.02 + 0.01) / 2) ≈ 0.12 s for the stopwatch, but √(0.02 / 2 + 0.01) ≈ 0.14
    // s for the light gate, whose share no repeat reduces.
    void AddFormulas() {
        Html(Heading(2, QCoreApplication::translate("CLabReport", "6. The formulas")));
        QStringList items;
        for (int column = CRunCells::kFirstDerived; column <= CRunCells::kLastDerived; ++column) {
            // Heading and tool tip come from the table's own cells, so a changed column changes
            // its formula here too. They are plain text and go through Plain; the items below
            // carry tags and must not.
            items << QStringLiteral("<b>%1</b>: %2")
                         .arg(CReportText::Plain(m_runs.HeadingText(column)),
                              CReportText::Plain(m_runs.HeadingToolTip(column)));
        }
        //: Rich text: keep the tags <b> and </b> around the quantities' names.
        items << QCoreApplication::translate(
            "CLabReport",
            "<b>mean t</b> of a series of n runs: (t1 + … + tn) / n; its <b>std. dev. t</b>: "
            "s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its <b>u(mean t)</b>: √((s² + "
            "u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + "
            "u(t)²) for the light gate, whose step every repeat has alike. A series' derived "
            "values come from its mean time.");
        //: Rich text: keep the tags <b> and </b>.
        items << QCoreApplication::translate(
            "CLabReport",
            "<b>Fitted line</b> y = slope · x + intercept through n points, each weighed by w = "
            "1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε "
            "and M, which come from one a; 0 otherwise), the slope found by iterating: with the "
            "weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ "
            "− slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w "
            "(x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.");
        //: Rich text: keep the tags <b> and </b>.
        items << QCoreApplication::translate(
            "CLabReport",
            "<b>Against theory</b>: (value − theory) / u, where u is the value's standard "
            "uncertainty: it agrees within 2 u and differs beyond.");
        Html(QStringLiteral("<ul><li>%1</li></ul>").arg(items.join(QStringLiteral("</li><li>"))));
    }

    // Not owned. The cells look up rows by index while Build runs, so the journal must not change
    // until it returns.
    const CJournal& m_journal;
    // Refers to the journal's own list and is no copy.
    const std::vector<CSeries>& m_series;
    CRunCells m_runs{m_journal};  // the cells of the journal's tables, as the window shows them
    CSeriesCells m_seriesTable{m_journal};
    CRows m_runRows;
    CRows m_seriesRows;
    QDateTime m_made;
    CReportPrinter& m_printer;
    QString m_html;  // not yet with the printer
};
}  // namespace

// The builder lives for its one statement. What it gave the printer is all that stays, so the
// journal may change or go once the constructor has returned. The paper follows the program's
// default locale.
CLabReport::CLabReport(const CJournal& journal, const QDateTime& made)
    : m_pPrinter(std::make_unique<CReportPrinter>()) {
    m_pPrinter->SetTitle(QCoreApplication::translate("CLabReport", "Lab report, %1")
                             .arg(made.toString(Qt::ISODate)));
    m_pPrinter->SetPaper(CReportPaper::For(QLocale()));
    CReportBuilder(journal, made, *m_pPrinter).Build();
}

CLabReport::~CLabReport() = default;
// A report that was moved from has no printer left, so Print must not be called on it.
CLabReport::CLabReport(CLabReport&&) noexcept = default;
CLabReport& CLabReport::operator=(CLabReport&&) noexcept = default;

CReportPrinter::Result CLabReport::Print(const CReportPrinter::Progress& progress) const {
    return m_pPrinter->Print(progress);
}

// Builds and prints in one call. The progress function answers true at each step, so it never asks
// the layout to stop, and the caller waits for the whole document.
QByteArray CLabReport::Pdf(const CJournal& journal, const QDateTime& made) {
    return CLabReport(journal, made).Print([](int) { return true; }).pdf;
}
