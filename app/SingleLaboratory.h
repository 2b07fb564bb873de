#pragma once

// One laboratory for one data folder, as a desktop program of one document has it: a second
// start on the same folder brings the laboratory that runs there to the front and ends, so that
// no runs are made where they could not be kept. A laboratory that was killed leaves nothing in
// the way (the kernel let go of its lock): the next start takes the folder over, its journal
// with it. One that holds the lock but does not answer within the bound (hung, stopped) keeps
// the folder; this start then runs with its journal in memory and says why, and its runs are
// not lost at its end (JournalLink.h). The folder's lock lives outside the folder
// (JournalLock.h), so a folder deleted under the running laboratory is still its own.
//
// User-interface thread only, with the Qt application made.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "InstanceChannel.h"
#include "JournalLock.h"

class CSingleLaboratory {
public:
    // How long a start tries to reach the laboratory that holds the folder's lock: one that
    // took it a moment ago listens a moment later, and one that is ending lets go of it.
    static constexpr std::chrono::milliseconds kAnswerBound{5000};

    // Takes the lock of `folder` or asks the laboratory that holds it to come to the front, and
    // to open the journal's `file` there where one is given (an absolute path). An empty folder
    // (no data folder at all) takes nothing and asks nobody.
    explicit CSingleLaboratory(const std::filesystem::path& folder,
                               std::filesystem::path file = {});

    // True once the laboratory that keeps the folder has come to the front: this start ends.
    bool RaisedTheRunningOne() const { return m_bRaised; }
    // The folder's lock, for the journal to keep; once.
    CJournalLock TakeLock();
    // Later starts on the folder bring the program's main window to the front, and `open` has
    // the file that one hands over opened; only where this start holds the folder's lock.
    void ListenForLaterStarts(std::function<void(const std::filesystem::path& file)> open = {});

private:
    void TryUntilAnswered();

    std::filesystem::path m_folder;
    std::filesystem::path m_file;  // to hand over
    CInstanceChannel m_channel;
    std::optional<CJournalLock> m_lock;
    bool m_bHoldsLock = false;
    bool m_bRaised = false;
};
