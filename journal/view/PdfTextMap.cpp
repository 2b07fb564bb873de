#include "PdfTextMap.h"

#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtEndian>
#include <map>
#include <set>
#include <tuple>

namespace {
// Where the primers are drawn: far off the page, in device pixels.
constexpr qreal kOffPage = -1.0e6;
// The glyph of a font that stands for the characters it lacks.
constexpr quint32 kMissingGlyph = 0;
// A CMap's block of single characters holds at most so many.
constexpr int kCharactersPerBlock = 100;
// Qt's writer compresses a page's content; its text is seldom more than so many times as long.
constexpr qsizetype kInflationGuess = 8;

std::optional<int> Number(const QRegularExpressionMatch& match, int group = 1) {
    bool ok = false;
    const int number = match.captured(group).toInt(&ok);
    return ok && match.hasMatch() ? std::optional(number) : std::nullopt;
}

// The objects of a PDF as Qt's writer writes it: one cross-reference table, each object found at
// its offset, streams whole or compressed with FlateDecode.
class CPdfObjects {
public:
    explicit CPdfObjects(const QByteArray& pdf) : m_pdf(pdf) {
        static const QRegularExpression start(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
        static const QRegularExpression table(QStringLiteral("^xref\\s+0\\s+(\\d+)\\s+"));
        static const QRegularExpression entry(QStringLiteral("(\\d{10}) \\d{5} ([nf])"));
        const QString text = QString::fromLatin1(pdf);
        const std::optional<int> xref = Number(start.match(text));
        if (!xref) {
            return;
        }
        m_nXref = *xref;
        const QRegularExpressionMatch head = table.match(text.mid(m_nXref));
        const std::optional<int> count = Number(head);
        if (!count) {
            return;
        }
        QRegularExpressionMatchIterator entries =
            entry.globalMatch(text.mid(m_nXref + head.capturedLength(), *count * 20));
        for (int object = 0; entries.hasNext(); ++object) {
            const QRegularExpressionMatch found = entries.next();
            if (found.captured(2) == QLatin1String("n")) {
                m_offsets[object] = found.captured(1).toLongLong();
            }
        }
        const qsizetype trailer = pdf.indexOf("trailer", m_nXref);
        m_trailer =
            trailer < 0 ? QByteArray() : pdf.mid(trailer, pdf.indexOf(">>", trailer) - trailer);
    }

    qsizetype XrefOffset() const { return m_nXref; }
    const QByteArray& Trailer() const { return m_trailer; }

    // The object's text from "n 0 obj" to "endobj", or empty.
    QByteArray Object(int number) const {
        const auto offset = m_offsets.find(number);
        if (offset == m_offsets.end()) {
            return {};
        }
        const qsizetype end = m_pdf.indexOf("endobj", offset->second);
        return end < 0 ? QByteArray() : m_pdf.mid(offset->second, end - offset->second);
    }

    // The object `key` refers to in `dictionary` ("/key n 0 R").
    static std::optional<int> Reference(const QByteArray& dictionary, const char* key) {
        const QRegularExpression reference(
            QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QString::fromLatin1(key)));
        return Number(reference.match(QString::fromLatin1(dictionary)));
    }

    // The decoded data of the stream object `number`.
    std::optional<QByteArray> Stream(int number) const {
        const QByteArray object = Object(number);
        const qsizetype begin = object.indexOf("stream");
        if (begin < 0) {
            return std::nullopt;
        }
        const QByteArray dictionary = object.left(begin);
        std::optional<qsizetype> length = Length(dictionary);
        const qsizetype data = begin + static_cast<qsizetype>(qstrlen("stream\n"));
        if (!length || data + *length > object.size()) {
            return std::nullopt;
        }
        const QByteArray bytes = object.mid(data, *length);
        return dictionary.contains("/FlateDecode") ? Inflated(bytes) : std::optional(bytes);
    }

private:
    std::optional<qsizetype> Length(const QByteArray& dictionary) const {
        static const QRegularExpression direct(QStringLiteral("/Length\\s+(\\d+)\\s*[/>]"));
        if (const std::optional<int> length =
                Number(direct.match(QString::fromLatin1(dictionary)))) {
            return *length;
        }
        const std::optional<int> indirect = Reference(dictionary, "Length");
        if (!indirect) {
            return std::nullopt;
        }
        static const QRegularExpression value(QStringLiteral("obj\\s+(\\d+)"));
        return Number(value.match(QString::fromLatin1(Object(*indirect))));
    }

    static std::optional<QByteArray> Inflated(const QByteArray& deflated) {
        // qUncompress takes zlib's data after the length it expects, and grows past it.
        QByteArray framed(4, '\0');
        qToBigEndian(static_cast<quint32>(deflated.size() * kInflationGuess), framed.data());
        const QByteArray inflated = qUncompress(framed + deflated);
        return inflated.isEmpty() ? std::nullopt : std::optional(inflated);
    }

    const QByteArray& m_pdf;
    qsizetype m_nXref = 0;
    std::map<int, qsizetype> m_offsets;
    QByteArray m_trailer;
};

// A primer as the first page draws it: its font's name among the page's resources, and its glyph.
struct CDrawnPrimer {
    QString font;
    QString glyph;  // four hex digits
};

// The page's first `count` text objects, each one glyph of one font, taken out of `content`.
std::optional<std::vector<CDrawnPrimer>> TakePrimers(QByteArray& content, std::size_t count) {
    static const QRegularExpression text(QStringLiteral(
        "BT\\s+/(F\\d+)\\s[^\\n]*Tf[^\\n]*\\n[^\\n<]*<([0-9A-Fa-f]{4})>\\s*Tj\\s+ET\\s"));
    std::vector<CDrawnPrimer> primers;
    QString page = QString::fromLatin1(content);
    qsizetype from = 0;
    while (primers.size() < count) {
        const QRegularExpressionMatch found = text.match(page, from);
        if (!found.hasMatch() || page.indexOf(QLatin1String("BT"), from) != found.capturedStart()) {
            return std::nullopt;  // not a primer first
        }
        primers.push_back({found.captured(1), found.captured(2).toUpper()});
        page.remove(found.capturedStart(), found.capturedLength());
        from = found.capturedStart();
    }
    content = page.toLatin1();
    return primers;
}

QByteArray Utf16Hex(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    QByteArray hex;
    for (const QChar unit : text) {
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    }
    return hex;
}

// `map` with the glyphs of `named` named as their characters.
std::optional<QByteArray> Named(QByteArray map,
                                const std::vector<std::pair<QString, char32_t>>& named) {
    const qsizetype end = map.lastIndexOf("endcmap");
    if (end < 0) {
        return std::nullopt;
    }
    QByteArray blocks;
    for (std::size_t first = 0; first < named.size(); first += kCharactersPerBlock) {
        const std::size_t last = std::min(named.size(), first + kCharactersPerBlock);
        blocks += QByteArray::number(static_cast<qulonglong>(last - first)) + " beginbfchar\n";
        for (std::size_t i = first; i < last; ++i) {
            blocks += '<' + named[i].first.toLatin1() + "> <" + Utf16Hex(named[i].second) + ">\n";
        }
        blocks += "endbfchar\n";
    }
    return map.insert(end, blocks);
}

QByteArray StreamObject(int number, const QByteArray& data, bool deflated) {
    return QByteArray::number(number) + " 0 obj\n<< /Length " + QByteArray::number(data.size()) +
           (deflated ? " /Filter /FlateDecode" : "") + " >>\nstream\n" + data +
           "\nendstream\nendobj\n";
}

// `pdf` with `objects` in place of those it had of their numbers, appended as an incremental
// update: the new objects, a cross-reference table of them, and a trailer that points back to
// the old one.
QByteArray Updated(const QByteArray& pdf, const CPdfObjects& old,
                   const std::map<int, QByteArray>& objects) {
    QByteArray updated = pdf;
    if (!updated.endsWith('\n')) {
        updated += '\n';
    }
    std::map<int, qsizetype> offsets;
    for (const auto& [number, object] : objects) {
        offsets[number] = updated.size();
        updated += object;
    }
    const qsizetype xref = updated.size();
    updated += "xref\n";
    for (const auto& [number, offset] : offsets) {
        updated += QByteArray::number(number) + " 1\n" +
                   QByteArray::number(static_cast<qlonglong>(offset)).rightJustified(10, '0') +
                   " 00000 n \n";
    }
    QByteArray trailer = old.Trailer();
    trailer += "/Prev " + QByteArray::number(static_cast<qlonglong>(old.XrefOffset())) + "\n>>\n";
    updated +=
        trailer + "startxref\n" + QByteArray::number(static_cast<qlonglong>(xref)) + "\n%%EOF\n";
    return updated;
}
}  // namespace

CPdfTextMap::CPdfTextMap(const QTextDocument& document) {
    std::set<std::tuple<QString, QString, quint32>> primed;  // family, style, glyph
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (qsizetype i = 0; layout != nullptr && i + 1 < text.size(); ++i) {
            if (!text[i].isHighSurrogate() || !text[i + 1].isLowSurrogate()) {
                continue;
            }
            const char32_t character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            for (const QGlyphRun& run : layout->glyphRuns(static_cast<int>(i), 2)) {
                const QRawFont font = run.rawFont();
                for (const quint32 glyph : run.glyphIndexes()) {
                    // Every character that the fonts lack is drawn as their glyph 0, the same box:
                    // named, it would read as the first of them wherever any is drawn.
                    if (glyph != kMissingGlyph &&
                        primed.insert({font.familyName(), font.styleName(), glyph}).second) {
                        QGlyphRun primer;
                        primer.setRawFont(font);
                        primer.setGlyphIndexes({glyph});
                        primer.setPositions({QPointF(0, 0)});
                        m_primers.push_back({primer, character});
                    }
                }
            }
            ++i;
        }
    }
}

void CPdfTextMap::Prime(QPainter& painter) const {
    for (const Primer& primer : m_primers) {
        painter.drawGlyphRun(QPointF(kOffPage, kOffPage), primer.glyph);
    }
}

std::optional<QByteArray> CPdfTextMap::Complete(const QByteArray& pdf) const {
    if (m_primers.empty()) {
        return pdf;
    }
    const CPdfObjects objects(pdf);
    const std::optional<int> catalog = CPdfObjects::Reference(objects.Trailer(), "Root");
    const std::optional<int> pages =
        catalog ? CPdfObjects::Reference(objects.Object(*catalog), "Pages") : std::nullopt;
    static const QRegularExpression firstKid(QStringLiteral("/Kids\\s*\\[\\s*(\\d+)\\s+0\\s+R"));
    const std::optional<int> page =
        pages ? Number(firstKid.match(QString::fromLatin1(objects.Object(*pages)))) : std::nullopt;
    const QByteArray pageObject = page ? objects.Object(*page) : QByteArray();
    const std::optional<int> contents = CPdfObjects::Reference(pageObject, "Contents");
    const std::optional<int> resources = CPdfObjects::Reference(pageObject, "Resources");
    std::optional<QByteArray> content = contents ? objects.Stream(*contents) : std::nullopt;
    if (!content || !resources) {
        return std::nullopt;
    }
    const std::optional<std::vector<CDrawnPrimer>> drawn = TakePrimers(*content, m_primers.size());
    if (!drawn) {
        return std::nullopt;
    }

    // The glyphs to name, by the font's map.
    std::map<int, std::vector<std::pair<QString, char32_t>>> byMap;
    const QByteArray fonts = objects.Object(*resources);
    for (std::size_t i = 0; i < drawn->size(); ++i) {
        const std::optional<int> font =
            CPdfObjects::Reference(fonts, (*drawn)[i].font.toLatin1().constData());
        const std::optional<int> map =
            font ? CPdfObjects::Reference(objects.Object(*font), "ToUnicode") : std::nullopt;
        if (!map) {
            return std::nullopt;
        }
        byMap[*map].emplace_back((*drawn)[i].glyph, m_primers[i].character);
    }
    std::map<int, QByteArray> changed;
    for (const auto& [map, named] : byMap) {
        const std::optional<QByteArray> old = objects.Stream(map);
        const std::optional<QByteArray> mended = old ? Named(*old, named) : std::nullopt;
        if (!mended) {
            return std::nullopt;
        }
        changed[map] = StreamObject(map, *mended, false);
    }
    changed[*contents] = StreamObject(*contents, qCompress(*content).mid(4), true);
    return Updated(pdf, objects, changed);
}
