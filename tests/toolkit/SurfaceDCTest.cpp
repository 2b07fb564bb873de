#include <gtest/gtest.h>

#include <QImage>
#include <thread>

#include "ClientDC.h"
#include "ClientImage.h"
#include "PaintDC.h"
#include "TestDialog.h"

namespace {

constexpr QRgb kBackground = qRgb(235, 235, 235);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kPen = qRgb(100, 30, 230);

// A built test dialog whose client image the surfaces draw on.
class ToolkitSurfaceDC : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create()); }

    QRgb Pixel(int x, int y) const { return m_dialog.GetClientImage()->Snapshot().pixel(x, y); }

    void DrawSquare(CDC& dc, int left, int top) {
        CPen* previous = dc.SelectObject(&m_pen);
        dc.Rectangle(CRect(left, top, left + 10, top + 10));
        dc.SelectObject(previous);
    }

    CTestDialog m_dialog;
    CPen m_pen{PS_SOLID, kPenWidth, kDrawingPenColor};
};

TEST_F(ToolkitSurfaceDC, AClientSurfaceDrawsOnWhatIsThere) {
    {
        CClientDC dc(&m_dialog);
        DrawSquare(dc, 10, 10);
    }
    {
        CClientDC dc(&m_dialog);
        DrawSquare(dc, 40, 10);
    }
    EXPECT_EQ(Pixel(10, 10), kPen);
    EXPECT_EQ(Pixel(15, 15), kWhite);
    EXPECT_EQ(Pixel(40, 10), kPen);
    EXPECT_EQ(Pixel(30, 30), kBackground);
}

TEST_F(ToolkitSurfaceDC, APaintSurfaceClearsToTheDialogBackgroundFirst) {
    {
        CClientDC dc(&m_dialog);
        DrawSquare(dc, 10, 10);
    }
    {
        CPaintDC dc(&m_dialog);
        DrawSquare(dc, 40, 10);
    }
    EXPECT_EQ(Pixel(10, 10), kBackground);
    EXPECT_EQ(Pixel(15, 15), kBackground);
    EXPECT_EQ(Pixel(40, 10), kPen);
}

// As the classic paint surface: only what was lost is cleared and drawn, the rest stays.
TEST_F(ToolkitSurfaceDC, APaintSurfaceKeepsToThePartOfTheAreaThatWasLost) {
    CPen pen(PS_SOLID, kPenWidth, kDrawingPenColor);
    {
        CClientDC dc(&m_dialog);
        DrawSquare(dc, 10, 10);
        DrawSquare(dc, 40, 10);
    }
    m_dialog.InvalidateRect(CRect(0, 0, 25, 40));
    m_dialog.InvalidateRect(CRect(-10, 50, 5, 60));
    {
        CPaintDC dc(&m_dialog);
        DrawSquare(dc, 20, 20);
        dc.SelectObject(&pen);
        dc.MoveTo(0, 15);
        dc.LineTo(60, 15);
    }
    EXPECT_EQ(Pixel(10, 10), kBackground) << "a square inside what was lost is cleared";
    EXPECT_EQ(Pixel(40, 10), kPen) << "a square outside it stays";
    EXPECT_EQ(Pixel(45, 15), kWhite) << "a line outside it is not drawn";
    EXPECT_EQ(Pixel(20, 15), kPen) << "a line inside it is";
    EXPECT_EQ(Pixel(20, 20), kPen) << "a square inside it is drawn";
    EXPECT_EQ(Pixel(27, 20), kBackground) << "its edge outside it is not";
    EXPECT_EQ(Pixel(2, 55), kBackground) << "the second part, as far as it is in the area";
    EXPECT_TRUE(m_dialog.TakeUpdateRegion().empty()) << "the paint took what was lost";
}

TEST_F(ToolkitSurfaceDC, AWorkerDrawsThroughTheWindowItFindsByHandle) {
    const HWND handle = m_dialog.GetSafeHwnd();
    std::thread worker([this, handle] {
        CClientDC dc(CWnd::FromHandle(handle));
        DrawSquare(dc, 60, 60);
    });
    worker.join();
    EXPECT_EQ(Pixel(60, 60), kPen);
}

TEST_F(ToolkitSurfaceDC, AWindowWithoutAClientImageGetsASurfaceThatDrawsNowhere) {
    const QImage before = m_dialog.GetClientImage()->Snapshot();
    {
        CClientDC onControl(m_dialog.GetDlgItem(IDOK));
        DrawSquare(onControl, 0, 0);
        CPaintDC onNothing(nullptr);
        DrawSquare(onNothing, 0, 0);
    }
    EXPECT_EQ(m_dialog.GetClientImage()->Snapshot(), before);
}

}  // namespace
