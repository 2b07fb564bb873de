#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "DC.h"
#include "Pen.h"
#include "Point.h"
#include "Rect.h"

// What a recorded call drew with: a copy of the pen's fields, so that the record outlives the pen.
struct PenSnapshot {
    int style = PS_SOLID;
    int width = 1;  // pixels
    COLORREF color = RGB(0, 0, 0);

    // The surface's own initial pen (solid black, 1 pixel) stands for nullptr.
    static PenSnapshot Of(const CPen* pen);

    friend bool operator==(const PenSnapshot&, const PenSnapshot&) = default;
};

enum class DCOp { SelectObject, MoveTo, LineTo, Ellipse, Rectangle, RoundRect, TextOut, DrawIcon };

// One call on the surface with its arguments. Fields that the operation does not take keep their
// defaults, so two calls compare equal exactly when they are the same call.
struct DCCall {
    DCOp op = DCOp::MoveTo;
    // The pen current while the call ran; for SelectObject, the pen it selected.
    PenSnapshot pen;
    CPoint point;          // MoveTo, LineTo, TextOut, DrawIcon
    CRect rect;            // Ellipse, Rectangle, RoundRect
    CPoint corner;         // RoundRect: width and height of the corner ellipse
    std::string text;      // TextOut
    HICON icon = nullptr;  // DrawIcon

    // The same operation with the same arguments, whatever the pen.
    bool SameFigureAs(const DCCall& other) const;

    // Expected calls for comparisons, with the surface's initial pen.
    static DCCall MoveTo(int x, int y);
    static DCCall LineTo(int x, int y);
    static DCCall Ellipse(const CRect& rect);
    static DCCall Rectangle(const CRect& rect);
    static DCCall RoundRect(int left, int top, int right, int bottom, int width, int height);
    static DCCall TextOut(int x, int y, std::string_view text);
    static DCCall DrawIcon(int x, int y, HICON icon);

    friend bool operator==(const DCCall&, const DCCall&) = default;
};

// A line drawn by LineTo, from the current position at that moment.
struct DCSegment {
    CPoint from;
    CPoint to;
    PenSnapshot pen;

    friend bool operator==(const DCSegment&, const DCSegment&) = default;
};

// Readable forms for failure messages, e.g. "LineTo(349, 280) pen 2px #e61e64".
std::string Describe(const PenSnapshot& pen);
std::string Describe(const DCCall& call);
std::string Describe(const DCSegment& segment);
void PrintTo(const PenSnapshot& pen, std::ostream* out);
void PrintTo(const DCCall& call, std::ostream* out);
void PrintTo(const DCSegment& segment, std::ostream* out);

// A drawing surface that draws nothing and keeps every call in order, each with the pen that was
// selected when it ran. Not thread-safe: one thread draws on it at a time.
class CRecordingDC : public CDC {
public:
    CPen* SelectObject(CPen* pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(const CRect& rect) override;
    void Rectangle(const CRect& rect) override;
    void RoundRect(int left, int top, int right, int bottom, int width, int height) override;
    void TextOut(int x, int y, std::string_view text) override;
    void DrawIcon(int x, int y, HICON icon) override;

    // Every call, SelectObject included.
    const std::vector<DCCall>& Calls() const { return m_calls; }
    // Every call but SelectObject: what was drawn, in order.
    std::vector<DCCall> Drawing() const;
    // What was drawn with the pens left out (each with the initial pen), to compare geometry.
    std::vector<DCCall> Figures() const;
    // The calls of one operation, in order.
    std::vector<DCCall> Only(DCOp op) const;
    // The lines, each from the current position at its LineTo.
    std::vector<DCSegment> Segments() const;
    // The texts of the TextOut calls, in order.
    std::vector<std::string> Texts() const;

    CPen* CurrentPen() const { return m_pPen; }
    CPoint CurrentPosition() const { return m_ptPosition; }
    // Forgets the calls; keeps the selected pen and the current position.
    void Clear();

private:
    DCCall& Record(DCOp op);

    std::vector<DCCall> m_calls;
    CPen* m_pPen = nullptr;  // nullptr: the surface's initial pen
    CPoint m_ptPosition;     // current position, moved by MoveTo and LineTo
    CPoint m_ptStart;        // the current position before the first kept call
};
