#pragma once

// The window's client area as a persistent image.
//
// Implements: CClientImage, the image that every surface of a window draws on, from any thread,
// and that the user-interface thread shows.
//
// Locking contract: an internal mutex guards the pixels and the time of their last change. Each
// drawing call of a surface made by OpenSurface holds it for exactly that call, and Clear, Fill
// and Snapshot hold it while they fill or copy; nothing holds it between calls, so a worker may
// keep its surface for a whole run. OpenSurface, Clear, Fill and Snapshot may be called from any
// thread; the constructor, the destructor, AttachView, PaintTo, ShownCount and IsShowPending
// belong to the user-interface thread. No surface may be open when the image is destroyed.
//
// Showing: after each change the image asks the user-interface thread to show it, without ever
// waiting for that thread, and with at most one request queued at a time. The request takes the
// pixels into the shown frame only once no drawing call has come for the quiet time (about a
// millisecond), re-arming itself for the rest of it while drawing goes on, so the screen never
// shows a frame half drawn or half erased; then it repaints the attached view. While nothing is
// drawn nothing runs.

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Pen.h"
#include "RasterDC.h"

class CClientImage : private CRasterDC::Guard {
public:
    static constexpr std::chrono::microseconds kQuietTime{1000};

    // An image of `width` x `height` pixels filled with `background`. Made on the user-interface
    // thread, after the application object; surfaces write text in the application's font.
    // `quietTime` is the pause in drawing after which a change is shown.
    CClientImage(int width, int height, COLORREF background,
                 std::chrono::microseconds quietTime = kQuietTime);
    ~CClientImage();
    CClientImage(const CClientImage&) = delete;
    CClientImage& operator=(const CClientImage&) = delete;

    int Width() const { return m_nWidth; }    // pixels
    int Height() const { return m_nHeight; }  // pixels

    // A surface on the image, for one thread at a time; it must be gone before the image.
    std::unique_ptr<CRasterDC> OpenSurface();
    // Fills the whole image with `color`.
    void Clear(COLORREF color);
    // Fills the part of the image within `region` with `color`.
    void Fill(COLORREF color, const QRegion& region);
    // A copy of the image as it is now (not as shown).
    QImage Snapshot() const;

    // The widget to repaint whenever a new frame is shown; nullptr for none.
    void AttachView(QWidget* view);
    // Draws the frame shown last with its top-left corner at the painter's origin.
    void PaintTo(QPainter& painter) const;
    // How many frames have been shown.
    int ShownCount() const { return m_nShown; }
    // Whether a change waits to be shown.
    bool IsShowPending() const { return m_bShowPending.load(); }

private:
    void Lock() override;
    // Stamps the change, releases the pixels and asks for the change to be shown.
    void Unlock() override;
    void RequestShow();
    // On the user-interface thread: shows the image once drawing has paused.
    void OnShowRequest();

    const int m_nWidth;
    const int m_nHeight;
    const std::chrono::steady_clock::duration m_quietTime;
    const QFont m_font;
    mutable std::mutex m_mutex;                          // guards m_pixels and m_lastChange
    std::vector<std::uint32_t> m_pixels;                 // 0xFFRRGGBB, row after row
    const QImage m_pixelView;                            // wraps m_pixels, for copies
    std::chrono::steady_clock::time_point m_lastChange;  // of the last drawing call
    std::atomic<bool> m_bShowPending{false};             // a request is queued or its timer runs
    QImage m_shown;                                      // the frame on screen
    int m_nShown = 0;
    QPointer<QWidget> m_view;
    std::unique_ptr<QObject> m_receiver;  // lives on the user-interface thread, gets requests
    QTimer* m_timer;                      // owned by m_receiver: the rest of the quiet time
};
