#include "LabReport.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Device.h"
#include "PlotChart.h"
#include "PlotPicture.h"
#include "PlotText.h"
#include "ReportPlots.h"
#include "RunCells.h"
#include "SeriesCells.h"
#include "ValueText.h"

namespace {
constexpr int kTextPoints = 9;
constexpr const char* kMutedColour = "#7f7f7f";  // the runs that do not count

const QString kStyle = QStringLiteral(
    "h1 { font-size: 16pt; } h2 { font-size: 12pt; } h3 { font-size: 10pt; }"
    "table { border-collapse: collapse; border-color: #9a9a9a; }"
    "th { background-color: #ececec; font-weight: bold; white-space: nowrap; }"
    "th, td { font-size: 8pt; }");

// One column of a report's table: its heading and its cell in a row, as plain text.
struct CColumn {
    QString heading;
    std::function<QString(int row)> cell;
    bool text = false;  // words, aligned left; numbers are aligned right
};

// A column of the journal's own table, as the window shows it.
CColumn ColumnOf(const CTableCells& table, int column, bool text = false) {
    return {table.HeadingText(column),
            [&table, column](int row) { return table.Text(row, column); }, text};
}

CColumn Numbered(const QString& heading) {
    return {heading, [](int row) { return QString::number(row + 1); }};
}

// An HTML table with the headings in its head, repeated on every page it runs over; rows for
// which `muted` says so are grey.
QString TableHtml(const std::vector<CColumn>& columns, int rows,
                  const std::function<bool(int row)>& muted = {}) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const CColumn& column : columns) {
        html += QStringLiteral("<th>%1</th>").arg(column.heading.toHtmlEscaped());
    }
    html += QStringLiteral("</tr></thead><tbody>");
    for (int row = 0; row < rows; ++row) {
        const bool grey = muted && muted(row);
        html += QStringLiteral("<tr>");
        for (const CColumn& column : columns) {
            html +=
                QStringLiteral("<td align=\"%1\"%2>%3</td>")
                    .arg(column.text ? QStringLiteral("left") : QStringLiteral("right"),
                         grey ? QStringLiteral(" style=\"color:%1\"").arg(kMutedColour) : QString(),
                         column.cell(row).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table>");
}

QString Paragraph(const QString& text) {
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QString Heading(int level, const QString& text) {
    return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(text.toHtmlEscaped());
}

QString TimeSourceText(TimeSource source) {
    return source == TimeSource::Stopwatch
               ? QStringLiteral("the stopwatch's times, read at STOP (t)")
               : QStringLiteral(
                     "the light gate's times, when the cargo first reached the "
                     "height marker (light gate t)");
}

QString Counted(std::size_t count, const char* one, const char* many) {
    return count == 1 ? QStringLiteral("1 %1").arg(QString::fromUtf8(one))
                      : QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(many));
}

// The report's text document, built section by section at its cursor.
class CReportDocument {
public:
    CReportDocument(const CJournal& journal, const QDateTime& made)
        : m_journal(journal), m_series(journal.GetSeries()), m_cursor(&m_document), m_made(made) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(kTextPoints);
        // No ligatures: the text copied from the document must be the letters typed, "fi" and
        // not its ligature.
        font.setStyleStrategy(QFont::PreferNoShaping);
        m_document.setDefaultFont(font);
        m_document.setDefaultStyleSheet(kStyle);
        m_plots.Register(m_document);
    }

    QTextDocument& Build() {
        AddTitle();
        AddSetUps();
        AddRuns();
        AddSeries();
        AddPlots();
        AddFormulas();
        Flush();
        return m_document;
    }

private:
    // The text between the plots goes into the document at once: pieces inserted one by one
    // would run together in one paragraph.
    void Html(const QString& html) { m_html += html; }
    void Flush() {
        m_cursor.insertHtml(m_html);
        m_html.clear();
    }

    void AddTitle() {
        const std::vector<CJournalRow>& rows = m_journal.GetRows();
        const auto valid = static_cast<std::size_t>(std::count_if(
            rows.begin(), rows.end(), [](const CJournalRow& row) { return row.IsValid(); }));
        Html(Heading(1, QStringLiteral("Lab report: the moment of inertia of a cross pendulum")));
        Html(Paragraph(
            QStringLiteral("Kalvex pendulum, made on %1.")
                .arg(QLocale::c().toString(m_made, QStringLiteral("d MMMM yyyy, HH:mm")))));
        Html(Paragraph(QStringLiteral("%1, %2 valid, in %3. The analysis takes %4.")
                           .arg(Counted(rows.size(), "run", "runs"))
                           .arg(valid)
                           .arg(Counted(m_series.size(), "series", "series"),
                                TimeSourceText(m_journal.GetTimeSource()))));
        Html(Paragraph(QStringLiteral("The apparatus: g = %1 m/s², the four rod weights together "
                                      "4·m0 = %2 kg, the cross without them I0 = %3 kg·m².")
                           .arg(CValueText::Shown(CDevice::kGravity),
                                CValueText::Shown(CDevice::kRodWeightsMass),
                                CValueText::Shown(CDevice::kCrossInertia))));
    }

    void AddSetUps() {
        Html(Heading(2, QStringLiteral("1. The set-up of each series")));
        if (m_series.empty()) {
            Html(Paragraph(QStringLiteral("No series: no run counts for the analysis.")));
            return;
        }
        Html(Paragraph(QStringLiteral(
            "A series holds the valid runs with equal cargo mass m, pulley radius r, distance R "
            "of the rod weights and height h.")));
        using S = CSeriesCells;
        const CTableCells& t = m_seriesTable;
        Html(
            TableHtml({Numbered(QStringLiteral("series")), ColumnOf(t, S::kRuns, true),
                       ColumnOf(t, S::kCount), ColumnOf(t, S::kMass), ColumnOf(t, S::kPulleyRadius),
                       ColumnOf(t, S::kWeightRadius), ColumnOf(t, S::kHeight)},
                      t.rowCount()));
    }

    void AddRuns() {
        Html(Heading(2, QStringLiteral("2. The runs")));
        Html(Paragraph(QStringLiteral(
            "Every run that STOP ended, in the order of recording. A run counts when it started at "
            "rest at the 0 mark and nothing was changed on the way; the others are grey, with the "
            "reason, and left out of the series and the plots.")));
        using R = CRunCells;
        const CTableCells& t = m_runs;
        const auto muted = [&t](int row) { return t.IsMuted(row); };
        Html(TableHtml({ColumnOf(t, R::kRun), ColumnOf(t, R::kMass), ColumnOf(t, R::kPulleyRadius),
                        ColumnOf(t, R::kWeightRadius), ColumnOf(t, R::kHeight),
                        ColumnOf(t, R::kTime), ColumnOf(t, R::kGateTime),
                        ColumnOf(t, R::kValidity, true), ColumnOf(t, R::kNote, true)},
                       t.rowCount(), muted));
        Html(Heading(3, QStringLiteral("The values derived from each run")));
        std::vector<CColumn> derived = {ColumnOf(t, R::kRun)};
        for (int column = R::kFirstDerived; column <= R::kLastDerived; ++column) {
            derived.push_back(ColumnOf(t, column));
        }
        Html(TableHtml(derived, t.rowCount(), muted));
    }

    void AddSeries() {
        Html(Heading(2, QStringLiteral("3. The series: means and deviations")));
        if (m_series.empty()) {
            Html(Paragraph(QStringLiteral("No series.")));
            return;
        }
        Html(Paragraph(QStringLiteral(
            "The mean time of each series and its sample standard deviation, and the values "
            "derived from the mean time.")));
        using S = CSeriesCells;
        const CTableCells& t = m_seriesTable;
        std::vector<CColumn> columns = {Numbered(QStringLiteral("series")), ColumnOf(t, S::kCount),
                                        ColumnOf(t, S::kMeanTime), ColumnOf(t, S::kTimeDeviation)};
        for (int column = S::kFirstDerived; column <= S::kLastDerived; ++column) {
            columns.push_back(ColumnOf(t, column));
        }
        Html(TableHtml(columns, t.rowCount()));
    }

    void AddPlots() {
        // On a page of their own, so that a plot's title never ends a page of tables.
        Html(QStringLiteral("<h2 style=\"page-break-before: always\">4. The plots</h2>"));
        Html(Paragraph(QStringLiteral(
            "Each point is a series. The points of series that share the settings a plot holds "
            "fixed form a line, and the least-squares line through them is drawn from 0 to the "
            "last point.")));
        for (const CPlot::Kind kind : CPlot::kKinds) {
            const CPlot plot = CPlot::Build(kind, m_series);
            Html(Heading(3, CPlotText::Title(kind)));
            if (!CPlotChart::AnyDrawn(plot)) {
                Html(Paragraph(CPlotText::TooFewPoints(kind)));
                continue;
            }
            Flush();
            m_plots.Insert(m_cursor, std::make_unique<CPlotPicture>(plot, m_series));
            Html(QStringLiteral("<p>%1</p>").arg(CPlotChart::FitHtml(plot, m_series)));
        }
    }

    void AddFormulas() {
        Html(Heading(2, QStringLiteral("5. The formulas")));
        QStringList items;
        for (int column = CRunCells::kFirstDerived; column <= CRunCells::kLastDerived; ++column) {
            items << QStringLiteral("<b>%1</b>: %2")
                         .arg(m_runs.HeadingText(column).toHtmlEscaped(),
                              m_runs.HeadingToolTip(column).toHtmlEscaped());
        }
        items << QStringLiteral(
            "<b>mean t</b> of a series of n runs: (t1 + … + tn) / n; its <b>std. dev. t</b>: "
            "√(Σ (ti − mean t)² / (n − 1)), from 2 runs. A series' derived values come from its "
            "mean time.");
        items << QStringLiteral(
            "<b>Fitted line</b> y = slope · x + intercept through n points with the means x̄ and "
            "ȳ: slope = Σ (x − x̄)(y − ȳ) / Σ (x − x̄)², intercept = ȳ − slope · x̄.");
        items << QStringLiteral(
            "<b>Standard errors</b> of the fit, from 3 points: with s² = Σ (y − intercept − "
            "slope · x)² / (n − 2), the slope's is √(s² / Σ (x − x̄)²) and the intercept's "
            "√(s² · (1 / n + x̄² / Σ (x − x̄)²)).");
        Html(QStringLiteral("<ul><li>%1</li></ul>").arg(items.join(QStringLiteral("</li><li>"))));
    }

    const CJournal& m_journal;
    const std::vector<CSeries> m_series;
    CRunCells m_runs{m_journal};  // the cells of the journal's tables, as the window shows them
    CSeriesCells m_seriesTable{m_journal};
    CReportPlots m_plots;  // registered with m_document, which goes first
    QTextDocument m_document;
    QTextCursor m_cursor;
    QString m_html;  // not yet in the document
    QDateTime m_made;
};
}  // namespace

QByteArray CLabReport::Pdf(const CJournal& journal, const QDateTime& made) {
    CReportDocument report(journal, made);
    QTextDocument& document = report.Build();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("Lab report, %1").arg(made.toString(Qt::ISODate)));
        pdf.setCreator(QStringLiteral("Kalvex pendulum"));
        document.print(&pdf);
    }
    return buffer.data();
}
