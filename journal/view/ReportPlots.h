#pragma once

#include <QObject>
#include <QPicture>
#include <QSizeF>
#include <QTextObjectInterface>
#include <vector>

class CPlotPicture;
class QTextCursor;

// The plots of a lab report's text document: each one a character of the document, laid out as
// the text flows and paginated with it, and drawn as the chart's own vectors and text on
// whatever paints the document, a PDF page among them. A chart is recorded as a picture on the
// user-interface thread, where Qt's charts live (Record), and played back wherever the document
// is printed. The document must have this handler registered for kObjectType (Register) and
// must not outlive it; both belong to the thread that prints.
class CReportPlots : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    // A chart's size in the document, in pixels of 96 per inch (159 x 90 mm), and the size in
    // logical pixels it is laid out at: the picture's width, so that its fonts keep their size.
    static constexpr QSizeF kSize{600.0, 340.0};
    static constexpr QSizeF kLayoutSize{800.0, 800.0 * 340.0 / 600.0};

    // The chart of `picture` as drawn into kSize. User-interface thread only.
    static QPicture Record(CPlotPicture& picture);

    CReportPlots();
    ~CReportPlots() override;

    void Register(QTextDocument& document);
    // Puts `chart`, a picture from Record, at the cursor, in a paragraph of its own.
    void Insert(QTextCursor& cursor, const QPicture& chart);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    static constexpr int kPictureProperty = QTextFormat::UserProperty + 1;

    std::vector<QPicture> m_charts;
};
