/*
 * Drives the laboratory's dialog through its widgets, steps its worker by handing the drawing
 * mutex over frame by frame, and compares the client image with reference pictures. The fixtures
 * reset the shared g_device and stopwatch around each test, and the dialog exists only between
 * those resets. Reference pictures come from drawing a device with the drawing pen on a plain
 * background; ErasedAndRedrawn then compares images pixel by pixel.
 */
#include "LabDialog.h"

#include <QTest>

#include "BoundedWait.h"
#include "ClientImage.h"
#include "DialogDriver.h"
#include "Laboratory.h"
#include "LaboratoryReset.h"
#include "RasterDC.h"
#include "WinThread.h"

const MessageMap& CLabApp::GetMessageMap() const {
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            OnCommand(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return map;
}

QLineEdit* CLabDlg::Field(int id) const {
    // The control must exist, as its pointer is used unchecked; the cast gives null if it is no
    // line edit.
    return qobject_cast<QLineEdit*>(GetDlgItem(id)->GetWidget());
}

std::string CLabDlg::Text(int id) const {
    return Field(id)->text().toStdString();
}

QAbstractButton* CLabDlg::Button(int id) const {
    return qobject_cast<QAbstractButton*>(GetDlgItem(id)->GetWidget());
}

QSlider* CLabDlg::Slider() const {
    return qobject_cast<QSlider*>(m_slider.GetWidget());
}

QImage CLabDlg::Image() const {
    return GetClientImage()->Snapshot();
}

void CLabDlg::Click(int id) const {
    QTest::mouseClick(Button(id), Qt::LeftButton);
}

CFrameGate::CFrameGate() {
    m_bHeld = WaitForSingleObject(g_hMutex, INFINITE) == WAIT_OBJECT_0;
}

CFrameGate::~CFrameGate() {
    Open();
}

bool CFrameGate::WorkerQueued() const {
    return WaitForMutexWaiters(g_hMutex, 1, kBound);
}

bool CFrameGate::Frame() {
    // The worker must already be queued: otherwise this thread could take the mutex straight back
    // without a frame having run.
    if (!m_bHeld || !WorkerQueued()) {
        return false;
    }
    ReleaseMutex(g_hMutex);
    // Queues behind the worker, so getting the mutex back means its frame is over. After a timeout
    // m_bHeld is false, which keeps Open from releasing a mutex this thread does not own.
    m_bHeld =
        WaitForSingleObject(g_hMutex, static_cast<unsigned long>(kBound.count())) == WAIT_OBJECT_0;
    return m_bHeld;
}

bool CFrameGate::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!Frame()) {
            return false;
        }
    }
    return true;
}

void CFrameGate::Open() {
    // The flag lets the destructor follow an explicit Open without a second release.
    if (m_bHeld) {
        ReleaseMutex(g_hMutex);
        m_bHeld = false;
    }
}

CDeviceRead::CDeviceRead() {
    WaitForSingleObject(g_hMutex, INFINITE);
}

CDeviceRead::~CDeviceRead() {
    ReleaseMutex(g_hMutex);
}

QRgb Rgb(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

QImage Background() {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(Rgb(kErasePenColor));
    return image;
}

QImage Drawn(CDevice& device) {
    QImage image = Background();
    {
        CRasterDC dc(image);
        CPen drawingPen(PS_SOLID, kPenWidth, kDrawingPenColor);
        CPen* kept = dc.SelectObject(&drawingPen);
        device.Draw(&dc);
        // Puts the former pen back before drawingPen is destroyed, so the DC is never left with a
        // dead pen selected.
        dc.SelectObject(kept);
    }
    return image;
}

QImage DrawnLaboratory() {
    // Lives until the function returns, so the whole drawing is made under the lock.
    const CDeviceRead read;
    return Drawn(g_device);
}

QImage DrawnScale() {
    const CDeviceRead read;
    QImage image = Background();
    {
        CRasterDC dc(image);
        CPen drawingPen(PS_SOLID, kPenWidth, kDrawingPenColor);
        CPen* kept = dc.SelectObject(&drawingPen);
        g_device.GetScale().Draw(&dc);
        dc.SelectObject(kept);
    }
    return image;
}

void LayOut(CDevice& device) {
    device.Layout(CRect(0, 0, kClientWidth, kClientHeight));
}

QImage DrawnAtRest() {
    CDevice device;
    LayOut(device);
    return Drawn(device);
}

namespace {

std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Colour(QRgb rgb) {
    return "RGB(" + std::to_string(qRed(rgb)) + ", " + std::to_string(qGreen(rgb)) + ", " +
           std::to_string(qBlue(rgb)) + ")";
}

}  // namespace

testing::AssertionResult ErasedAndRedrawn(const QImage& before, const QImage& image,
                                          const QImage& expected, COLORREF eraseColor,
                                          int* erased) {
    const QRgb drawing = Rgb(kDrawingPenColor);
    const QRgb background = Rgb(kErasePenColor);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb wanted = expected.pixel(x, y);
            const QRgb got = image.pixel(x, y);
            // Checked first and for every pixel: where the old and new pictures overlap, the new
            // one must win, so such a pixel is not counted as erased.
            if (wanted == drawing && got != drawing) {
                return testing::AssertionFailure()
                       << At(x, y) << " is " << Colour(got) << ", not in the drawing pen";
            }
            if (before.pixel(x, y) == drawing && wanted == background) {
                ++count;
                if (got != Rgb(eraseColor)) {
                    return testing::AssertionFailure()
                           << At(x, y) << " of the old picture is " << Colour(got)
                           << ", not erased with " << Colour(Rgb(eraseColor));
                }
            }
        }
    }
    // Written only on success; after a failure the caller's number is unchanged.
    if (erased != nullptr) {
        *erased = count;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ShowsInDrawingPen(const QImage& image, const QImage& expected) {
    // With the expected picture also passed as the old one, no pixel is both drawn and background
    // while those colours differ, so only the drawing check can fail.
    return ErasedAndRedrawn(expected, image, expected, kDrawingPenColor);
}

void ReplaceText(QLineEdit* field, const QString& text) {
    field->setFocus();
    // With everything selected, the text of the key event takes the place of the old content.
    field->selectAll();
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, text, Qt::NoModifier);
}

void DragThumbTo(QSlider* slider, int position) {
    // The press must land on the thumb, so its place is computed from the current value and not
    // from the target.
    QTest::mousePress(slider, Qt::LeftButton, {}, ThumbCentre(*slider, slider->value()));
    QTest::mouseMove(slider, ThumbCentre(*slider, position));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, ThumbCentre(*slider, position));
}

bool WorkersEnded() {
    return WaitUntil([] { return AfxRunningThreadCount() == 0; }, kBound);
}

void CLabFixture::SetUp() {
    ResetLaboratory();
    AfxResetPeakThreadCount();
}

void CLabFixture::TearDown() {
    // Checked before the reset, which ends any run itself and would hide a worker left behind.
    EXPECT_EQ(AfxRunningThreadCount(), 0) << "a worker outlived its dialog";
    ResetLaboratory();
}

void CLabDialogFixture::SetUp() {
    // The reset comes first because it requires that no dialog is open.
    CLabFixture::SetUp();
    ASSERT_TRUE(m_dialog.Create());
    m_dialog.ShowWindow(SW_SHOW);
    m_dialog.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.GetWidget()));
}

void CLabDialogFixture::TearDown() {
    // Destroyed before the base class checks for running workers and resets the apparatus.
    m_dialog.DestroyWindow();
    CLabFixture::TearDown();
}
