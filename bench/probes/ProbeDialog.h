#pragma once

// The laboratory's main dialog as the probes drive it: the real CKalvexDlg with its controls in
// reach, a callback after the first paint has drawn the apparatus, and the moment at which the
// last command handler returned. Its own message map only adds the callback behind the dialog's
// OnPaint, and the stamp is taken after the dialog's own command routing, so the dialog paints,
// runs and handles its controls exactly as in the program. On request it also times each command
// in parts: it then takes the drawing lock itself before the dialog's handler, which takes it
// again without waiting, so that the wait for the lock is timed apart from the handler's work
// (the handler's surface is then made with the lock held, a few microseconds more under it).
// User-interface thread only.

#include <QAbstractButton>
#include <QLineEdit>
#include <chrono>
#include <functional>

#include "KalvexDlg.h"

class CProbeDialog : public CKalvexDlg {
public:
    using Clock = std::chrono::steady_clock;
    struct CommandTimes {
        Clock::time_point start;   // the dialog's routing was called
        Clock::time_point locked;  // the drawing lock was taken
        Clock::time_point end;     // the handler returned and the lock was given back
    };
    using CommandTimer = std::function<void(UINT id, const CommandTimes& times)>;

    // Called once, on the user-interface thread, right after the first WM_PAINT's drawing.
    void OnFirstPaint(std::function<void()> callback) { m_firstPaint = std::move(callback); }

    QAbstractButton* Button(int id) const;
    QLineEdit* Field(int id) const;
    // When the handler of the last command (a button's click, say) returned.
    std::chrono::steady_clock::time_point LastCommandEnd() const { return m_lastCommandEnd; }
    // From now on every command is timed in parts and `timer` hears it; an empty one ends that.
    void TimeCommands(CommandTimer timer) { m_timer = std::move(timer); }

    const MessageMap& GetMessageMap() const override;

protected:
    BOOL OnCmdMsg(UINT id, UINT code) override;

private:
    void OnProbePaint();

    BOOL RouteTimed(UINT id, UINT code);

    std::function<void()> m_firstPaint;
    CommandTimer m_timer;
    bool m_bPainted = false;
    std::chrono::steady_clock::time_point m_lastCommandEnd;
};
