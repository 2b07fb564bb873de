#include "ReportPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

#include "PdfTextMap.h"
#include "ReportPlots.h"

namespace {
constexpr int kTextPoints = 9;
constexpr qreal kMarginCm = 2.0;
constexpr qreal kPageNumberGapPoints = 5.0;  // below the text's bottom margin
constexpr int kWholePermille = 1000;

// Cells are not collapsed into shared borders: Qt 6.4 lays a table with collapsed borders out
// five times slower, and a report's tables are long.
const QString kStyle = QStringLiteral(
    "h1 { font-size: 16pt; } h2 { font-size: 12pt; } h3 { font-size: 10pt; }"
    "table { border-color: #9a9a9a; }"
    "th { background-color: #ececec; font-weight: bold; white-space: nowrap; }"
    "th, td { font-size: 8pt; }");

QFont TextFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola")});
    font.setPointSize(kTextPoints);
    // Qt 6.4 leaves out the ligatures that are mere ornaments (Latin's "fi", "ffi") when a letter
    // spacing is set, and 100 % spaces the letters as the font does: a reader then copies the
    // letters typed, not a ligature that a PDF gives back as U+FB01. The shaping that a script
    // needs stays: Arabic's joined forms and its lam-alef, marks placed on their letters, which
    // asking for no shaping at all (QFont::PreferNoShaping) would leave unjoined.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

// Where a document laid out on pages of `body` puts them, and its page numbers, as
// QTextDocument::print does for a document of its own.
struct CPages {
    QRectF body;        // a page, device pixels
    qreal margin;       // around the text, in the document's pixels of 96 per inch, which its
                        // layout scales to the device as it does every length of the document
    QPointF numberEnd;  // the right end of a page number's baseline on the first page, device
                        // pixels
};

CPages PagesOf(const QPdfWriter& pdf, const QFont& font) {
    constexpr qreal kDocumentDpi = 96.0;
    const qreal dpi = pdf.logicalDpiY();
    const qreal margin = kMarginCm / 2.54 * dpi;
    const QRectF body(0, 0, pdf.width(), pdf.height());
    const qreal ascent = QFontMetricsF(font, &pdf).ascent();
    return {body, margin * kDocumentDpi / dpi,
            QPointF(body.width() - margin,
                    body.height() - margin + ascent + kPageNumberGapPoints * dpi / 72.0)};
}

// Puts `html` at the cursor, in a paragraph of its own unless the cursor's is empty. A fragment put
// into a document gives its first paragraph's text to the paragraph at the cursor but not its
// format: a heading would lose its spacing and the plots' section its page break. They are made
// whole again from the fragment as the document it was parsed into has them. Returns where it
// starts.
int InsertHtml(QTextCursor& cursor, const QString& html, const QTextDocument& document) {
    QTextDocument part;
    part.setDefaultFont(document.defaultFont());
    part.setDefaultStyleSheet(document.defaultStyleSheet());
    part.setHtml(html);
    if (!cursor.block().text().isEmpty()) {
        cursor.insertBlock();
    }
    const int start = cursor.position();
    cursor.insertFragment(QTextDocumentFragment(&part));
    QTextCursor first(cursor.document());
    first.setPosition(start);
    first.setBlockFormat(part.firstBlock().blockFormat());
    return start;
}

// The page on which the document, laid out, puts `y` (in its pixels).
int PageAt(const QTextDocument& document, qreal y) {
    return static_cast<int>(y / document.pageSize().height());
}

// What a page break must not part: the blocks from the one at `first` to the one at `last`
// (positions in the document), smaller than a page, and the table they are in, if any.
struct CKept {
    int first = 0;
    int last = 0;
    QTextTable* table = nullptr;
};

// A plot with its title and legend: from `first` to the cursor.
CKept Group(const QTextCursor& cursor, int first) {
    return {first, cursor.position(), nullptr};
}

// Each table from `start` on with its headings and first row: the layout repeats the headings on
// every page the table runs over, and a page that ends with headings alone tells a reader nothing.
void AddTables(const QTextDocument& document, int start, std::vector<CKept>& kept) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr || table->firstPosition() < start) {
            continue;
        }
        const int headings = table->format().headerRowCount();
        if (headings >= 1 && table->rows() > headings) {
            kept.push_back({table->cellAt(0, 0).firstPosition(),
                            table->cellAt(headings, 0).lastPosition(), table});
        }
    }
}

// Where the lines of `block`, in the root frame, begin and end in the laid-out document. The
// layout moves a line that would reach into a page's bottom margin onto the next page within its
// block, which the block's bounding rectangle does not follow.
std::pair<qreal, qreal> LinesOf(const QTextBlock& block) {
    const QTextLayout& lines = *block.layout();
    const qreal y = lines.position().y();
    if (lines.lineCount() == 0) {
        return {y, y};
    }
    const QTextLine last = lines.lineAt(lines.lineCount() - 1);
    return {y + lines.lineAt(0).y(), y + last.y() + last.height()};
}

// Where the group begins and ends in the laid-out document. A table's layout moves whole rows to
// the next page, which the cells' blocks follow.
std::pair<qreal, qreal> SpanOf(const QTextDocument& document, const CKept& group) {
    const QTextBlock first = document.findBlock(group.first);
    const QTextBlock last = document.findBlock(group.last);
    if (group.table == nullptr) {
        return {LinesOf(first).first, LinesOf(last).second};
    }
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    return {layout.blockBoundingRect(first).top(), layout.blockBoundingRect(last).bottom()};
}

// Each group that runs over a page starts the next one, in the order of the document, as each
// break moves those after it; measured on the whole document's layout.
void KeepOnOnePage(QTextDocument& document, const std::vector<CKept>& kept) {
    document.pageCount();  // the whole layout
    for (const CKept& group : kept) {
        const auto [top, bottom] = SpanOf(document, group);
        if (PageAt(document, top) == PageAt(document, bottom - 1)) {
            continue;
        }
        const QTextBlock first = document.findBlock(group.first);
        if (group.table != nullptr) {
            QTextTableFormat format = group.table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            group.table->setFormat(format);
        } else {
            QTextBlockFormat format = first.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(first).setBlockFormat(format);
        }
        document.pageCount();
    }
}

void PaintPage(QPainter& painter, const QTextDocument& document, const CPages& pages, int page) {
    const qreal top = page * pages.body.height();
    painter.save();
    painter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = pages.body.translated(0, top);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.setClipping(false);
    painter.setFont(document.defaultFont());
    const QString number = QString::number(page + 1);
    const qreal width =
        QFontMetricsF(document.defaultFont(), painter.device()).horizontalAdvance(number);
    painter.drawText(pages.numberEnd + QPointF(-width, top), number);
    painter.restore();
}

// A PDF that the writer ended: its header, and its end-of-file marker after its last object.
bool IsWhole(const QByteArray& pdf) {
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}
}  // namespace

void CReportPrinter::AddHtml(const QString& html) {
    m_parts.push_back({html, std::nullopt, QString()});
}

void CReportPrinter::AddPlot(const QString& title, const QPicture& picture, const QString& legend) {
    m_parts.push_back({title, picture, legend});
}

CReportPrinter::Result CReportPrinter::Print(const Progress& progress) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(m_paper), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(m_title);
    pdf.setCreator(QStringLiteral("Kalvex pendulum"));

    QTextDocument document;
    document.setDefaultFont(TextFont());
    document.setDefaultStyleSheet(kStyle);
    document.documentLayout()->setPaintDevice(&pdf);
    const CPages pages = PagesOf(pdf, document.defaultFont());
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(pages.margin);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(pages.body.size());
    CReportPlots plots;  // outlives nothing of the document's but its drawing
    plots.Register(document);

    // Each part laid out as it goes in: the steps at which the student can stop it.
    qsizetype total = 0;
    for (const Part& part : m_parts) {
        total += part.html.size() + part.legend.size() + 1;
    }
    qsizetype done = 0;
    std::vector<CKept> kept;
    QTextCursor cursor(&document);
    for (const Part& part : m_parts) {
        const int start = InsertHtml(cursor, part.html, document);
        if (part.plot) {
            plots.Insert(cursor, *part.plot);
            InsertHtml(cursor, part.legend, document);
            kept.push_back(Group(cursor, start));
        } else {
            AddTables(document, start, kept);
        }
        done += part.html.size() + part.legend.size() + 1;
        if (!progress(static_cast<int>(done * kLayoutPermille / std::max<qsizetype>(total, 1)))) {
            return {};
        }
    }

    KeepOnOnePage(document, kept);
    const int count = document.pageCount();
    if (count < 1) {
        return {{}, tr("The report was laid out on no page.")};
    }
    const CPdfTextMap characters(document);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return {{}, tr("The PDF writer did not start.")};
    }
    characters.Prime(painter);
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !pdf.newPage()) {
            return {{}, tr("The PDF writer did not start page %1.").arg(page + 1)};
        }
        PaintPage(painter, document, pages, page);
        const int permille =
            kLayoutPermille + (page + 1) * (kWholePermille - kLayoutPermille) / count;
        if (!progress(permille)) {
            painter.end();
            return {};
        }
    }
    if (!painter.end() || !IsWhole(buffer.data())) {
        return {{}, tr("The PDF writer did not finish the document.")};
    }
    // Should the PDF not be as expected, it is whole all the same, with its emoji unnamed.
    return {characters.Complete(buffer.data()).value_or(buffer.data()), std::nullopt};
}
