#pragma once

#include <QObject>
#include <functional>

// A call made on the event loop once the caller has returned, and once for any number of
// requests made before it runs: how a view takes many changes in one go. It is posted as an
// event, so it runs before the repaint that the changes asked for. Requests made while the
// context is being deleted are dropped with it. User-interface thread only.
class CDeferredCall {
public:
    // `call` runs with `context`, which must outlive this object (a member of it, say).
    CDeferredCall(QObject* context, std::function<void()> call)
        : m_pContext(context), m_call(std::move(call)) {}

    void Request();
    bool IsPending() const { return m_bPending; }

private:
    QObject* m_pContext;
    std::function<void()> m_call;
    bool m_bPending = false;
};
