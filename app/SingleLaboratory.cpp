#include "SingleLaboratory.h"

#include <thread>

#include "WinApp.h"
#include "Wnd.h"

namespace {
// One question's wait: a laboratory that is alive answers in milliseconds.
constexpr std::chrono::milliseconds kQuestionBound{500};
// Between tries, while the holder of the lock is starting up or ending.
constexpr std::chrono::milliseconds kRetryPause{50};
}  // namespace

CSingleLaboratory::CSingleLaboratory(const std::filesystem::path& folder,
                                     std::filesystem::path file)
    : m_folder(folder), m_file(std::move(file)), m_channel(folder) {
    if (!folder.empty()) {
        TryUntilAnswered();
    }
}

void CSingleLaboratory::TryUntilAnswered() {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerBound;
    for (;;) {
        m_lock = CJournalLock::Take(m_folder);
        m_bHoldsLock = m_lock->State() == CJournalLock::EState::Held;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (m_lock->State() != CJournalLock::EState::HeldByAnother || left.count() <= 0) {
            return;
        }
        if (m_channel.AskToRaise(std::min(left, kQuestionBound), m_file.string())) {
            m_bRaised = true;
            return;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

CJournalLock CSingleLaboratory::TakeLock() {
    CJournalLock lock = m_lock ? std::move(*m_lock) : CJournalLock::Take({});
    m_lock.reset();
    return lock;
}

void CSingleLaboratory::ListenForLaterStarts(
    std::function<void(const std::filesystem::path& file)> open) {
    if (!m_bHoldsLock) {
        return;
    }
    m_channel.Listen(
        [] {
            if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
                main->SetForegroundWindow();
            }
        },
        [open = std::move(open)](const std::string& file) {
            if (open) {
                open(file);
            }
        });
}
