#include "RecordingDC.h"

#include <cstdio>
#include <ostream>

namespace {

const char* Name(DCOp op) {
    switch (op) {
        case DCOp::SelectObject:
            return "SelectObject";
        case DCOp::MoveTo:
            return "MoveTo";
        case DCOp::LineTo:
            return "LineTo";
        case DCOp::Ellipse:
            return "Ellipse";
        case DCOp::Rectangle:
            return "Rectangle";
        case DCOp::RoundRect:
            return "RoundRect";
        case DCOp::TextOut:
            return "TextOut";
        case DCOp::DrawIcon:
            return "DrawIcon";
    }
    return "?";
}

std::string Describe(CPoint point) {
    return std::to_string(point.x) + ", " + std::to_string(point.y);
}

std::string Describe(const CRect& rect) {
    return std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom);
}

std::string Arguments(const DCCall& call) {
    switch (call.op) {
        case DCOp::SelectObject:
            return {};
        case DCOp::MoveTo:
        case DCOp::LineTo:
            return Describe(call.point);
        case DCOp::Ellipse:
        case DCOp::Rectangle:
            return Describe(call.rect);
        case DCOp::RoundRect:
            return Describe(call.rect) + ", " + Describe(call.corner);
        case DCOp::TextOut:
            return Describe(call.point) + ", \"" + call.text + "\"";
        case DCOp::DrawIcon: {
            char icon[32];
            std::snprintf(icon, sizeof icon, "%p", static_cast<const void*>(call.icon));
            return Describe(call.point) + ", " + icon;
        }
    }
    return {};
}

}  // namespace

PenSnapshot PenSnapshot::Of(const CPen* pen) {
    if (pen == nullptr) {
        return {};
    }
    return {pen->GetStyle(), pen->GetWidth(), pen->GetColor()};
}

bool DCCall::SameFigureAs(const DCCall& other) const {
    DCCall withOtherPen = *this;
    withOtherPen.pen = other.pen;
    return withOtherPen == other;
}

DCCall DCCall::MoveTo(int x, int y) {
    DCCall call;
    call.op = DCOp::MoveTo;
    call.point = CPoint(x, y);
    return call;
}

DCCall DCCall::LineTo(int x, int y) {
    DCCall call;
    call.op = DCOp::LineTo;
    call.point = CPoint(x, y);
    return call;
}

DCCall DCCall::Ellipse(const CRect& rect) {
    DCCall call;
    call.op = DCOp::Ellipse;
    call.rect = rect;
    return call;
}

DCCall DCCall::Rectangle(const CRect& rect) {
    DCCall call;
    call.op = DCOp::Rectangle;
    call.rect = rect;
    return call;
}

DCCall DCCall::RoundRect(int left, int top, int right, int bottom, int width, int height) {
    DCCall call;
    call.op = DCOp::RoundRect;
    call.rect = CRect(left, top, right, bottom);
    call.corner = CPoint(width, height);
    return call;
}

DCCall DCCall::TextOut(int x, int y, std::string_view text) {
    DCCall call;
    call.op = DCOp::TextOut;
    call.point = CPoint(x, y);
    call.text = text;
    return call;
}

DCCall DCCall::DrawIcon(int x, int y, HICON icon) {
    DCCall call;
    call.op = DCOp::DrawIcon;
    call.point = CPoint(x, y);
    call.icon = icon;
    return call;
}

std::string Describe(const PenSnapshot& pen) {
    char text[48];
    std::snprintf(text, sizeof text, "pen %dpx #%02x%02x%02x style %d", pen.width,
                  GetRValue(pen.color), GetGValue(pen.color), GetBValue(pen.color), pen.style);
    return text;
}

std::string Describe(const DCCall& call) {
    return std::string(Name(call.op)) + "(" + Arguments(call) + ") " + Describe(call.pen);
}

std::string Describe(const DCSegment& segment) {
    return "line (" + Describe(segment.from) + ") to (" + Describe(segment.to) + ") " +
           Describe(segment.pen);
}

void PrintTo(const PenSnapshot& pen, std::ostream* out) {
    *out << Describe(pen);
}

void PrintTo(const DCCall& call, std::ostream* out) {
    *out << Describe(call);
}

void PrintTo(const DCSegment& segment, std::ostream* out) {
    *out << Describe(segment);
}

DCCall& CRecordingDC::Record(DCOp op) {
    DCCall& call = m_calls.emplace_back();
    call.op = op;
    call.pen = PenSnapshot::Of(m_pPen);
    return call;
}

CPen* CRecordingDC::SelectObject(CPen* pen) {
    CPen* previous = m_pPen;
    m_pPen = pen;
    Record(DCOp::SelectObject);
    return previous;
}

void CRecordingDC::MoveTo(int x, int y) {
    Record(DCOp::MoveTo).point = CPoint(x, y);
    m_ptPosition = CPoint(x, y);
}

void CRecordingDC::LineTo(int x, int y) {
    Record(DCOp::LineTo).point = CPoint(x, y);
    m_ptPosition = CPoint(x, y);
}

void CRecordingDC::Ellipse(const CRect& rect) {
    Record(DCOp::Ellipse).rect = rect;
}

void CRecordingDC::Rectangle(const CRect& rect) {
    Record(DCOp::Rectangle).rect = rect;
}

void CRecordingDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
    DCCall& call = Record(DCOp::RoundRect);
    call.rect = CRect(left, top, right, bottom);
    call.corner = CPoint(width, height);
}

void CRecordingDC::TextOut(int x, int y, std::string_view text) {
    DCCall& call = Record(DCOp::TextOut);
    call.point = CPoint(x, y);
    call.text = text;
}

void CRecordingDC::DrawIcon(int x, int y, HICON icon) {
    DCCall& call = Record(DCOp::DrawIcon);
    call.point = CPoint(x, y);
    call.icon = icon;
}

void CRecordingDC::Clear() {
    m_calls.clear();
    m_ptStart = m_ptPosition;
}

std::vector<DCCall> CRecordingDC::Drawing() const {
    std::vector<DCCall> drawing;
    for (const DCCall& call : m_calls) {
        if (call.op != DCOp::SelectObject) {
            drawing.push_back(call);
        }
    }
    return drawing;
}

std::vector<DCCall> CRecordingDC::Figures() const {
    std::vector<DCCall> figures = Drawing();
    for (DCCall& call : figures) {
        call.pen = PenSnapshot{};
    }
    return figures;
}

std::vector<DCCall> CRecordingDC::Only(DCOp op) const {
    std::vector<DCCall> calls;
    for (const DCCall& call : m_calls) {
        if (call.op == op) {
            calls.push_back(call);
        }
    }
    return calls;
}

std::vector<DCSegment> CRecordingDC::Segments() const {
    std::vector<DCSegment> segments;
    CPoint position = m_ptStart;
    for (const DCCall& call : m_calls) {
        if (call.op == DCOp::LineTo) {
            segments.push_back({position, call.point, call.pen});
        }
        if (call.op == DCOp::MoveTo || call.op == DCOp::LineTo) {
            position = call.point;
        }
    }
    return segments;
}

std::vector<std::string> CRecordingDC::Texts() const {
    std::vector<std::string> texts;
    for (const DCCall& call : m_calls) {
        if (call.op == DCOp::TextOut) {
            texts.push_back(call.text);
        }
    }
    return texts;
}
