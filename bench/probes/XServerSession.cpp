/*
 * Starts Xvfb, learns its display number from its output, and points the process environment at
 * that display and a fresh folder. Children inherit the variables when they start, so the session
 * must be constructed before them.
 */
#include "XServerSession.h"

#include <stdlib.h>

#include <chrono>
#include <optional>

namespace {

constexpr std::chrono::milliseconds kServerStart{20000};

}  // namespace

// -noreset: the server turns away a client that connects while it resets after its last client
// went.
CXServerSession::CXServerSession()
    : m_server("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten",
                                 "tcp", "-noreset"}) {
    // With -displayfd 1 the server picks a free display and writes its number to standard output;
    // "7" becomes ":7".
    const std::optional<std::string> number = m_server.ReadLine(kServerStart);
    char folder[] = "/tmp/kalvex-probe.XXXXXX";
    // The folder is made last, so a failed start leaves none behind; returning here keeps
    // m_display empty and Valid() false.
    if (!m_server.Started() || !number || mkdtemp(folder) == nullptr) {
        return;
    }
    m_folder = folder;
    m_display = ":" + *number;
    setenv("DISPLAY", m_display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        setenv(variable, folder, 1);
    }
}

CXServerSession::~CXServerSession() {
    m_server.Wait(std::chrono::milliseconds(0));
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}
