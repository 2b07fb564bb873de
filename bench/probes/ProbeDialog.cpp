#include "ProbeDialog.h"

#include "Laboratory.h"
#include "Mutex.h"

QAbstractButton* CProbeDialog::Button(int id) const {
    return qobject_cast<QAbstractButton*>(GetDlgItem(id)->GetWidget());
}

QLineEdit* CProbeDialog::Field(int id) const {
    return qobject_cast<QLineEdit*>(GetDlgItem(id)->GetWidget());
}

const MessageMap& CProbeDialog::GetMessageMap() const {
    static const MessageMap map{
        CKalvexDlg::GetMessageMap(),
        {
            OnMessage<WM_PAINT>(&CProbeDialog::OnProbePaint),
        },
    };
    return map;
}

void CProbeDialog::OnProbePaint() {
    OnPaint();
    if (!m_bPainted) {
        m_bPainted = true;
        if (m_firstPaint) {
            m_firstPaint();
        }
    }
}

BOOL CProbeDialog::OnCmdMsg(UINT id, UINT code) {
    const BOOL routed = m_timer ? RouteTimed(id, code) : CKalvexDlg::OnCmdMsg(id, code);
    m_lastCommandEnd = std::chrono::steady_clock::now();
    return routed;
}

BOOL CProbeDialog::RouteTimed(UINT id, UINT code) {
    CommandTimes times;
    times.start = Clock::now();
    BOOL routed = FALSE;
    {
        const CMutexLock lock(g_hMutex);
        times.locked = Clock::now();
        routed = CKalvexDlg::OnCmdMsg(id, code);
    }
    times.end = Clock::now();
    m_timer(id, times);
    return routed;
}
