/*
 * Posts one zero-delay timer per burst, clearing its flag before the call.
 */
#include "DeferredCall.h"

#include <QTimer>

void CDeferredCall::Request() {
    if (m_bPending) {
        return;
    }
    m_bPending = true;
    QTimer::singleShot(0, m_pContext, [this] {
        m_bPending = false;
        m_call();
    });
}
