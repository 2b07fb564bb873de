#pragma once

// The widget that shows a dialog's client image, under the dialog's controls.
//
// Implements: CClientView. User-interface thread only. It shows only the part of the image's
// shown frame that changed or that Qt asks for (what the window system exposed, or what lies
// under a control that Qt repaints), so that a frame repaints no control lying over other parts
// of it, and passes the mouse on to the dialog (a right click there opens the window menu).
//
// Its pixels go straight into the backing store of its window, the image that Qt hands to the
// window system, one copy of each changed row (Qt's image painting would start its thread pool
// for every large part): in its paint, and for a new frame without a paint at all, where the
// changed tiles lie clear of every control and the window's pixels match the image's one to one.
// It then has the backing store put just those tiles on the screen. Qt's paint first waits for
// the X server to have read the backing store's last pixels (a round trip, every frame); the view
// instead knows that the server has read them by a fence set after they were sent
// (DisplayFence.h): after its own frames, and at the next frame after a paint of Qt's, which it
// then shows a quiet time later, once the fence is passed. Where it cannot write (a control lies
// over a change, the window is not exposed, or its pixels are not the image's one to one) Qt
// repaints the view.

#include <QWidget>

#include "ClientImage.h"
#include "DisplayFence.h"

class CClientView : public QWidget, private CClientImage::Presenter {
public:
    CClientView(CClientImage& image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Outcome Present(const CChangedTiles& changed) override;
    // Whether the view can write into its window's backing store now.
    bool CanWrite() const;
    // Whether a changed rectangle of the image lies under another widget of the window.
    bool Covered(const QRegion& changed) const;

    CClientImage& m_image;
    CDisplayFence m_fence;        // after the last pixels that were put on the screen
    bool m_bPaintedByQt = false;  // since the fence was set
};
