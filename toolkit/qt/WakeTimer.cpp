#include "WakeTimer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QMetaObject>
#include <algorithm>
#include <cstdint>

#include "MonotonicTime.h"

CWakeTimer::CWakeTimer(std::function<void()> onFire, bool timerFile)
    : m_onFire(std::move(onFire)),
      m_fd(timerFile ? timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC) : -1),
      m_receiver(std::make_unique<QObject>()) {
    if (m_fd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_receiver.get(),
                         [this] { OnReadable(); });
        return;
    }
    m_fallback = new QTimer(m_receiver.get());
    m_fallback->setSingleShot(true);
    m_fallback->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_fallback, &QTimer::timeout, m_receiver.get(), [this] { m_onFire(); });
}

CWakeTimer::~CWakeTimer() {
    m_notifier.reset();
    if (m_fd >= 0) {
        close(m_fd);
    }
}

void CWakeTimer::SetAt(Clock::time_point when) {
    if (m_fd < 0) {
        SetQueued(when);
        return;
    }
    // A zero time would disarm the timer; a time in the past fires at once.
    itimerspec setting{};
    setting.it_value = MonotonicTimespec(std::max(when, Clock::time_point(Clock::duration(1))));
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &setting, nullptr);
}

// A setting made after the timer fired and before this read leaves nothing to read: that setting
// fires later instead.
void CWakeTimer::OnReadable() {
    std::uint64_t expirations = 0;
    if (read(m_fd, &expirations, sizeof expirations) == sizeof expirations) {
        m_onFire();
    }
}

void CWakeTimer::SetQueued(Clock::time_point when) {
    QMetaObject::invokeMethod(
        m_receiver.get(),
        [this, when] {
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
            m_fallback->start(std::max(rest, std::chrono::milliseconds(0)));
        },
        Qt::QueuedConnection);
}
