#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <map>
#include <ostream>
#include <thread>

#include "ClientDC.h"
#include "ClientImage.h"
#include "ClientView.h"
#include "PaintDC.h"
#include "RowName.h"
#include "ScreenImage.h"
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

// Counts the paints of every control of a window.
class ControlPaints : public QObject {
public:
    explicit ControlPaints(QWidget& window) {
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (dynamic_cast<CClientView*>(control) != nullptr) {
                continue;
            }
            control->installEventFilter(this);
        }
    }
    int Total() const { return m_nPaints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        m_nPaints += event->type() == QEvent::Paint;

        return QObject::eventFilter(watched, event);
    }

private:
    int m_nPaints = 0;
};

// The window's pixels where the client image shows (not under a control) against the image.
std::string FirstDifferenceOutsideControls(QWidget& window, const QImage& image) {
    const QImage shown = ScreenImage(window);
    QRegion visible(image.rect());
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<CClientView*>(control) == nullptr) {
            visible -= control->geometry();
        }
    }
    for (const QRect& rect : visible) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shown.pixel(x, y) != image.pixel(x, y)) {
                    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
    }
    return {};
}

class ToolkitSurfaceOnScreen : public ToolkitSurfaceDC {
protected:
    void SetUp() override {
        ToolkitSurfaceDC::SetUp();
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.GetWidget()));
        ASSERT_TRUE(WaitUntilShown(Image()));
    }
    CClientImage& Image() { return *m_dialog.GetClientImage(); }
};

// A square drawn where no control lies: the window shows it, and no control is repainted.
TEST_F(ToolkitSurfaceOnScreen, ADrawingBesideTheControlsRepaintsNoControl) {
    ControlPaints paints(*m_dialog.GetWidget());
    const int shownBefore = Image().ShownCount();
    {
        CClientDC dc(&m_dialog);
        DrawSquare(dc, 20, 130);
    }
    ASSERT_TRUE(WaitUntilShown(Image()));
    EXPECT_EQ(Image().ShownCount(), shownBefore + 1);
    EXPECT_EQ(paints.Total(), 0) << "control paints";
    EXPECT_EQ(FirstDifferenceOutsideControls(*m_dialog.GetWidget(), Image().Snapshot()), "");
    EXPECT_EQ(Pixel(20, 130), kPen);
}

struct LostRow {
    const char* name;
    CRect lost;  // empty for the whole area
    QRgb atFirst;
    QRgb atSecond;
};

void PrintTo(const LostRow& row, std::ostream* os) {
    *os << row.name;
}

const LostRow kLostRows[] = {
    {"the first square lost", CRect(0, 120, 40, 150), kBackground, kPen},
    {"everything lost", CRect(), kBackground, kBackground},
};

class ToolkitSurfaceOnScreenLost : public ToolkitSurfaceOnScreen,
                                   public testing::WithParamInterface<LostRow> {};

// The paint of a lost part and the paint of the whole area reach the window as any drawing does.
TEST_P(ToolkitSurfaceOnScreenLost, APaintIsShownAsAnyDrawingIs) {
    const LostRow& row = GetParam();
    {
        CClientDC dc(&m_dialog);
        DrawSquare(dc, 20, 130);
        DrawSquare(dc, 60, 170);
    }
    ASSERT_TRUE(WaitUntilShown(Image()));
    if (row.lost.Width() > 0) {
        m_dialog.InvalidateRect(row.lost);
    } else {
        m_dialog.Invalidate();
    }
    QCoreApplication::processEvents();  // the queued WM_PAINT
    ASSERT_TRUE(WaitUntilShown(Image()));
    EXPECT_EQ(Pixel(20, 130), row.atFirst);
    EXPECT_EQ(Pixel(60, 170), row.atSecond);
    EXPECT_EQ(FirstDifferenceOutsideControls(*m_dialog.GetWidget(), Image().Snapshot()), "");
}

INSTANTIATE_TEST_SUITE_P(, ToolkitSurfaceOnScreenLost, testing::ValuesIn(kLostRows), RowNamed());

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
