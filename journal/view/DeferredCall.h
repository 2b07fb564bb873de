#pragma once

#include <QObject>
#include <functional>

// A call made on the event loop once the caller has returned, and once for any number of
// requests made before it runs: how a view takes many changes in one go. It is posted as an
// event, so it runs before the repaint that the changes asked for. User-interface thread only.
class CDeferredCall {
public:
    // Give the QObject that this is a member of as `context`: a call still pending when the
    // context is deleted is dropped with it, never made on what is gone.
    CDeferredCall(QObject* context, std::function<void()> call)
        : m_pContext(context), m_call(std::move(call)) {}

    void Request();

private:
    QObject* m_pContext;
    std::function<void()> m_call;
    bool m_bPending = false;
};
