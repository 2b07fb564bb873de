#pragma once

// The window's client area as a persistent image.
//
// Implements: CClientImage, the image that every surface of a window draws on, from any thread,
// and that the user-interface thread shows, a changed part at a time.
//
// Locking contract: an internal mutex guards the pixels, the rectangles that changed since the
// last show, the time of the last change, and the texts laid out by the surfaces opened on the
// user-interface thread, which share them, so that a handler's new surface does not lay out the
// ruler's labels again (a worker's surface lays out its own: see TextLayouts.h). Each drawing call
// of a surface on the image holds it for exactly that call, and Clear, Fill, Snapshot and
// the show hold it while they fill, compare or copy; nothing holds it between calls, so a worker
// may keep its surface for a whole run. OpenSurface, Clear, Fill and Snapshot may be called from
// any thread; the constructor, the destructor, AttachView, PaintTo, ShownCount and IsShowPending
// belong to the user-interface thread, and so does the shown frame. No surface may be open when the
// image is destroyed.
// The surfaces of all threads share the image's figure shapes, which hold no Qt object.
//
// Showing: each drawing call marks the tiles of the pixels it changed (ChangedTiles.h). After a
// change the image sets a timer that fires on the user-interface thread, without ever waiting for
// that thread and with at most one show pending at a time. The show takes the pixels only once no
// drawing call has come for the quiet time (about a millisecond), setting the timer again for the
// rest of it while drawing goes on, so the screen never shows a frame half drawn or half erased.
// It then compares the marked tiles with the shown frame, copies the rows of those that differ
// into the shown frame, and hands the tiles that differed to the attached view's presenter, which
// puts just them on the screen, or else asks the view to repaint just them, so that a frame
// repaints the moving parts of the picture and nothing else of the window. Neither the drawing,
// the timer nor the comparison allocates. While nothing is drawn nothing runs.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ChangedTiles.h"
#include "FigureShapes.h"
#include "Pen.h"
#include "PixelBuffer.h"
#include "RasterDC.h"
#include "TextLayouts.h"
#include "WakeTimer.h"

class CClientImage final : private CRasterDC::Guard {
public:
    static constexpr std::chrono::microseconds kQuietTime{1000};

    // What puts the changed parts of a shown frame on the screen in place of a repaint of the
    // view. Told the tiles of the image that changed, it shows them from the shown frame, or
    // says that it cannot do so yet (the image asks again after the quiet time, with
    // what changed meanwhile) or at all (the image has the view repaint them). User-interface
    // thread.
    class Presenter {
    public:
        enum class Outcome { Shown, NotYet, Repaint };
        virtual Outcome Present(const CChangedTiles& changed) = 0;

    protected:
        ~Presenter() = default;
    };

    // An image of a client area of `width` x `height` pixels filled with `background`. Made on
    // the user-interface thread, after the application object; surfaces write text in the
    // application's font. `quietTime` is the pause in drawing after which a change is shown.
    // `scale` is the device pixel ratio of the screen: the image has that many pixels for each
    // pixel of the client area and its surfaces draw at that resolution (CRasterDC), so that a
    // screen at 1.5 shows the picture sharp instead of an image stretched unevenly. Everything
    // else here, sizes and regions, is in pixels of the client area.
    CClientImage(int width, int height, COLORREF background,
                 std::chrono::microseconds quietTime = kQuietTime, double scale = 1.0);
    ~CClientImage();
    CClientImage(const CClientImage&) = delete;
    CClientImage& operator=(const CClientImage&) = delete;

    int Width() const { return m_nWidth; }    // pixels of the client area
    int Height() const { return m_nHeight; }  // pixels of the client area
    double Scale() const { return m_dScale; }

    // What a surface on the image for the calling thread draws on and with, from any thread: the
    // arguments of CRasterDC's constructor, for a surface that is one itself (CClientDC).
    struct Canvas {
        std::uint32_t* pixels;
        int width;   // pixels of the image
        int height;  // pixels of the image
        int stride;  // pixels from one row to the next
        QFont font;
        CRasterDC::Guard* guard;
        CRasterDC::Shared shared;
        double scale;
    };
    Canvas SurfaceCanvas();
    // A surface on the image for the calling thread; it must be gone before the image.
    std::unique_ptr<CRasterDC> OpenSurface();
    // Fills the whole image with `color`.
    void Clear(COLORREF color);
    // Fills the part of the image within `region` with `color`.
    void Fill(COLORREF color, const QRegion& region);
    // A copy of the image as it is now (not as shown), in its own pixels.
    QImage Snapshot() const;

    // The widget that shows the image, nullptr for none, and what presents its changes (none:
    // the widget is repainted where a new frame changed).
    void AttachView(QWidget* view, Presenter* presenter = nullptr);
    // Draws the part within `region` of the frame shown last, with the image's top-left corner
    // at the painter's origin.
    void PaintTo(QPainter& painter, const QRegion& region) const;
    // The frame shown last, in the image's pixels.
    const QImage& ShownFrame() const { return m_shownView; }
    // Draws the whole of the frame shown last.
    void PaintTo(QPainter& painter) const;
    // How many frames have been shown.
    int ShownCount() const { return m_nShown; }
    // Whether a change waits to be shown.
    bool IsShowPending() const { return m_bShowPending.load(); }
    // The tiles that the last show changed; none when no pixel differed.
    const CChangedTiles& LastShown() const { return m_lastShown; }
    QRegion LastShownRegion() const { return m_lastShown.Region(); }

private:
    using Clock = std::chrono::steady_clock;

    CChangedTiles& Lock() override;
    // Notes the time of the change, releases the pixels and asks for the change to be shown.
    void Unlock() override;
    void RequestShow(Clock::time_point lastChange);
    // On the user-interface thread: shows the image once drawing has paused.
    void OnShowRequest();
    // Under m_mutex: brings the shown frame up to the pixels of the changed tiles and puts the
    // tiles that differed into m_lastShown.
    void TakeChanges();
    // Puts the tiles of m_unpresented on the screen, or has the view repaint them.
    void Present();
    // Copies the rows of the row of tiles' marked tiles that differ into the shown frame, and
    // marks in m_lastShown the tiles that did.
    void TakeTileRow(int row);

    // The rectangle of the client area that holds the image's pixels of `device`.
    QRect ToClient(const QRect& device) const;

    const int m_nWidth;         // of the client area
    const int m_nHeight;        // of the client area
    const double m_dScale;      // image pixels per client-area pixel
    const int m_nDeviceWidth;   // of the image
    const int m_nDeviceHeight;  // of the image
    const Clock::duration m_quietTime;
    const QFont m_font;                // the application's at the image's resolution
    const std::thread::id m_uiThread;  // the user-interface thread, which made the image
    mutable std::mutex m_mutex;  // guards m_pixels, m_changed, m_lastChange, m_texts, m_shapes
    CTextLayouts m_texts;        // for the surfaces on the user-interface thread
    CFigureShapes m_shapes;      // for all surfaces
    CPixelBuffer m_pixels;
    const QImage m_pixelView;                 // wraps m_pixels, for copies
    CChangedTiles m_changed;                  // since the last show
    Clock::time_point m_lastChange;           // of the last drawing call
    std::atomic<bool> m_bShowPending{false};  // a change waits for its show
    CPixelBuffer m_shownPixels;               // the frame on screen
    const QImage m_shownView;                 // wraps m_shownPixels, for painting
    CChangedTiles m_lastShown;
    CChangedTiles m_unpresented;               // in the shown frame, not yet on the screen
    std::vector<std::uint32_t> m_tileDiffers;  // a row of tiles' differences while it is taken
    int m_nShown = 0;
    QPointer<QWidget> m_view;
    Presenter* m_presenter = nullptr;  // m_view's, while m_view lives
    CWakeTimer m_showTimer;            // fires OnShowRequest on the user-interface thread
};
