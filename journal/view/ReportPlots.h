#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>
#include <memory>
#include <vector>

class CPlotPicture;
class QTextCursor;

// The plots of a lab report's text document: each one a character of the document, laid out as
// the text flows and paginated with it, and drawn as the chart's own vectors and text on
// whatever paints the document, a PDF page among them. The document must have this handler
// registered for kObjectType (Register) and must not outlive it. User-interface thread only.
class CReportPlots : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    // A chart's size in the document, in pixels of 96 per inch (159 x 90 mm), and the size in
    // logical pixels it is laid out at: the picture's width, so that its fonts keep their size.
    static constexpr QSizeF kSize{600.0, 340.0};
    static constexpr QSizeF kLayoutSize{800.0, 800.0 * 340.0 / 600.0};

    CReportPlots();
    ~CReportPlots() override;

    void Register(QTextDocument& document);
    // Takes `picture` and puts its chart at the cursor, in a paragraph of its own.
    void Insert(QTextCursor& cursor, std::unique_ptr<CPlotPicture> picture);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    static constexpr int kPictureProperty = QTextFormat::UserProperty + 1;

    std::vector<std::unique_ptr<CPlotPicture>> m_pictures;
};
