#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPageSize>
#include <QPicture>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A report's document as it is handed to the thread that prints it: its parts in order, rich
// text and plots recorded as pictures, and the PDF's title. Print lays them out at the PDF
// writer's resolution on pages of the paper chosen (A4 unless told) with 2 cm margins, numbers the
// pages, and writes the PDF in memory, checking what the writer made: a failure is never a
// document. A page break never parts a plot from its title and its legend, nor a table's
// headings from its first row: such a group that would run over a page starts the next.
//
// The text is shaped as each script needs (Arabic joined, marks placed) but without the
// ligatures that are only ornaments in Latin ("fi" stays two letters, as a reader copies it), in
// DejaVu Sans, with Symbola's outlines for the emoji and symbols DejaVu Sans lacks: both embed
// in a PDF as text, where a colour emoji font's bitmaps would not. Qt 6.4's writer gives a
// reader no text for the characters past U+FFFF, most emoji among them: CPdfTextMap names them.
//
// Print may run on any thread, one call at a time: the text document, its fonts, the PDF writer
// and the painter are all made and ended on that thread (Qt's rich text and PDF writer are
// reentrant; its charts are not, so the plots come already drawn). The parts are added before,
// on the thread that made the printer.
class CReportPrinter {
    Q_DECLARE_TR_FUNCTIONS(CReportPrinter)

public:
    struct Result {
        QByteArray pdf;                  // the whole document, or empty
        std::optional<QString> failure;  // why there is no document; nothing when it was stopped
    };
    // Told how far Print has come, in thousandths; answers false to stop it.
    using Progress = std::function<bool(int permille)>;
    // Of the progress: up to so many thousandths for laying the document out, the rest for
    // drawing its pages; a report's layout takes most of its time.
    static constexpr int kLayoutPermille = 800;

    // `html` starts a paragraph of its own.
    void AddHtml(const QString& html);
    // A plot in a paragraph of its own, CReportPlots::kSize in the document, under its title and
    // above its legend (both rich text), the three on one page.
    void AddPlot(const QString& title, const QPicture& picture, const QString& legend);
    void SetTitle(const QString& title) { m_title = title; }
    void SetPaper(QPageSize::PageSizeId paper) { m_paper = paper; }

    Result Print(const Progress& progress) const;

private:
    struct Part {
        QString html;  // a plot's title
        std::optional<QPicture> plot;
        QString legend;  // a plot's
    };

    std::vector<Part> m_parts;
    QString m_title;
    QPageSize::PageSizeId m_paper = QPageSize::A4;
};
