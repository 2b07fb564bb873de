#pragma once

// A private X server (Xvfb, a 1280 x 1024 screen of 24 bits) for one start of a program, with the
// environment that makes the probe's children use it on Qt's X platform, and private data,
// configuration and runtime folders so that no start sees another's files. One thread.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"

class CXServerSession {
public:
    // Starts the server and sets DISPLAY, QT_QPA_PLATFORM and the XDG folders in the probe's
    // environment; Valid() tells whether that worked.
    CXServerSession();
    // Ends the server and removes the folders.
    ~CXServerSession();
    CXServerSession(const CXServerSession&) = delete;
    CXServerSession& operator=(const CXServerSession&) = delete;

    bool Valid() const { return !m_display.empty(); }
    const std::string& Display() const { return m_display; }  // ":<number>"
    pid_t ServerPid() const { return m_server.Pid(); }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    CChildProcess m_server;
    std::string m_display;
    std::filesystem::path m_folder;
};
