#pragma once

// A private desktop for one monkey run: an X server of its own (Xvfb, on a display number it
// picks itself) with a window manager (openbox), so that windows get frames, places and the
// focus as on a user's desktop, and a scratch folder for the window manager's and the
// program's files. Ends both and removes the folder when it goes.
//
// One thread.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

class CChildProcess;

class CXSession {
public:
    // Starts both; Valid() tells whether the server and the window manager came up within
    // `bound`.
    explicit CXSession(std::chrono::milliseconds bound);
    ~CXSession();
    CXSession(const CXSession&) = delete;
    CXSession& operator=(const CXSession&) = delete;

    bool Valid() const { return m_bValid; }
    const std::string& Display() const { return m_display; }
    const std::filesystem::path& Folder() const { return m_folder; }
    // Why it is not valid.
    const std::string& Problem() const { return m_problem; }

private:
    bool WindowManagerRunning() const;

    std::filesystem::path m_folder;
    std::unique_ptr<CChildProcess> m_pServer;
    std::unique_ptr<CChildProcess> m_pWindowManager;
    std::string m_display;
    std::string m_problem;
    bool m_bValid = false;
};
