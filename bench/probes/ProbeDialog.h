#pragma once

// The laboratory's main dialog as the probes drive it: the real CKalvexDlg with its controls in
// reach, a callback after the first paint has drawn the apparatus, and the moment at which the
// last command handler returned. Its own message map only adds the callback behind the dialog's
// OnPaint, and the stamp is taken after the dialog's own command routing, so the dialog paints,
// runs and handles its controls exactly as in the program. User-interface thread only.

#include <QAbstractButton>
#include <QLineEdit>
#include <chrono>
#include <functional>

#include "KalvexDlg.h"

class CProbeDialog : public CKalvexDlg {
public:
    // Called once, on the user-interface thread, right after the first WM_PAINT's drawing.
    void OnFirstPaint(std::function<void()> callback) { m_firstPaint = std::move(callback); }

    QAbstractButton* Button(int id) const;
    QLineEdit* Field(int id) const;
    // When the handler of the last command (a button's click, say) returned.
    std::chrono::steady_clock::time_point LastCommandEnd() const { return m_lastCommandEnd; }

    const MessageMap& GetMessageMap() const override;

protected:
    BOOL OnCmdMsg(UINT id, UINT code) override;

private:
    void OnProbePaint();

    std::function<void()> m_firstPaint;
    bool m_bPainted = false;
    std::chrono::steady_clock::time_point m_lastCommandEnd;
};
