#pragma once

// Fixtures of the laboratory's dialog tests: the application object's stand-in, the main dialog
// with its members in reach, a gate on the drawing lock that lets the animation worker run one
// frame at a time, reference drawings of the apparatus, and user actions on the real widgets.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QString>
#include <chrono>
#include <string>

#include "Device.h"
#include "KalvexDlg.h"
#include "MessageRecorder.h"
#include "Pen.h"
#include "WinApp.h"

constexpr int kClientWidth = 882;   // pixels: 588 dialog units
constexpr int kClientHeight = 640;  // pixels: 394 dialog units
constexpr std::chrono::milliseconds kBound{5000};

// As the laboratory's application object: Help goes to the toolkit's default handler, so the
// dialog shows its Help button.
class CLabApp : public CWinApp {
public:
    CLabApp() : CWinApp("kalvex") {}
    const MessageMap& GetMessageMap() const override;
};

// The main dialog with its members and controls in reach of the tests.
class CLabDlg : public CKalvexDlg {
public:
    using CKalvexDlg::m_dHeight;
    using CKalvexDlg::m_dPixPerCm;
    using CKalvexDlg::m_dR;
    using CKalvexDlg::m_dTime;
    using CKalvexDlg::m_dTotalMass;
    using CKalvexDlg::m_hIcon;
    using CKalvexDlg::m_slider;

    QLineEdit* Field(int id) const;
    std::string Text(int id) const;
    QAbstractButton* Button(int id) const;
    QSlider* Slider() const;
    // The client image as it is now.
    QImage Image() const;
    // Clicks the button `id` with the mouse.
    void Click(int id) const;
};

// Holds the drawing lock on the user-interface thread from construction, so that a worker can
// run only when Frame hands the lock over. A held gate does not stop the handlers: the lock is
// re-entrant for its owner.
class CFrameGate {
public:
    CFrameGate();
    ~CFrameGate();
    CFrameGate(const CFrameGate&) = delete;
    CFrameGate& operator=(const CFrameGate&) = delete;

    // Waits (bounded) until the worker has tested the run flag and queued for the lock.
    bool WorkerQueued() const;
    // Lets the queued worker run exactly one frame: hands it the lock and queues behind it, as
    // the lock serves its waiters in turn. False if the worker did not come or did not give
    // the lock back within the bound (the gate then no longer holds it).
    bool Frame();
    // Runs `count` frames; false at the first that fails.
    bool Frames(int count);
    // Gives the lock up for good.
    void Open();

private:
    bool m_bHeld = false;
};

// Holds the drawing lock while reading g_device from the test.
struct CDeviceRead {
    CDeviceRead();
    ~CDeviceRead();
    CDeviceRead(const CDeviceRead&) = delete;
    CDeviceRead& operator=(const CDeviceRead&) = delete;
};

// The client area filled with the dialog background, as a paint surface leaves it.
QImage Background();
// `device` drawn in the drawing pen on a fresh background, as the first paint draws it.
QImage Drawn(CDevice& device);
// g_device drawn so, under the lock.
QImage DrawnLaboratory();
// g_device's scale alone drawn so, under the lock.
QImage DrawnScale();
// The apparatus at program start, laid out on the dialog's client area.
QImage DrawnAtRest();
// Lays `device` out on the dialog's client area.
void LayOut(CDevice& device);
QRgb Rgb(COLORREF color);

// Every pixel in the drawing pen's colour in `expected` has it in `image`, and every pixel that
// had it in `before` and that `expected` leaves at the background has `eraseColor`: the old
// picture was drawn over with that pen and the new one drawn in the drawing pen. `erased` gets
// the number of pixels of the second kind.
testing::AssertionResult ErasedAndRedrawn(const QImage& before, const QImage& image,
                                          const QImage& expected, COLORREF eraseColor,
                                          int* erased = nullptr);
// Every pixel in the drawing pen's colour in `expected` has it in `image`.
testing::AssertionResult ShowsInDrawingPen(const QImage& image, const QImage& expected);

// Replaces the field's whole text by `text` in one edit, as a paste does: one update and one
// change notification.
void ReplaceText(QLineEdit* field, const QString& text);
// Presses the thumb where it stands, drags it to `position` and lets it go there.
void DragThumbTo(QSlider* slider, int position);
// Waits (bounded) until no worker runs.
bool WorkersEnded();

// A laboratory in its start state for each test; no worker outlives a test.
class CLabFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CLabApp m_app;
    CMessageRecorder m_messages;
};

// The main dialog initialised and shown, so painted once.
class CLabDialogFixture : public CLabFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    CLabDlg m_dialog;
};
