#include "XSession.h"

#include <stdlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <thread>

#include "ChildProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPoll{50};

std::filesystem::path MakeFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "kalvex-monkey-XXXXXX").string();
    return ::mkdtemp(name.data()) != nullptr ? std::filesystem::path(name)
                                             : std::filesystem::path();
}

}  // namespace

// -noreset: by default the server resets when its last client goes, and turns away a client
// that connects meanwhile, such as the program started again after it ended. Both write their
// messages into the scratch folder, as the smoke tests keep them.
CXSession::CXSession(std::chrono::milliseconds bound) : m_folder(MakeFolder()) {
    const Clock::time_point deadline = Clock::now() + bound;
    m_pServer = std::make_unique<CChildProcess>(
        "/bin/sh",
        std::vector<std::string>{"-c",
                                 "exec /usr/bin/Xvfb -displayfd 1 -screen 0 1280x1024x24 "
                                 "-nolisten tcp -noreset 2>\"$0/xvfb.log\"",
                                 m_folder.string()});
    const std::optional<std::string> number = m_pServer->ReadLine(bound);
    if (m_folder.empty() || !m_pServer->Started() || !number) {
        m_problem = "no private X server (Xvfb) came up";
        return;
    }
    m_display = ":" + *number;
    m_pWindowManager = std::make_unique<CChildProcess>(
        "/bin/sh", std::vector<std::string>{
                       "-c", "DISPLAY=$1 HOME=$0 exec openbox --sm-disable 2>\"$0/openbox.log\"",
                       m_folder.string(), m_display});
    while (!WindowManagerRunning()) {
        if (Clock::now() >= deadline) {
            m_problem = "the window manager (openbox) did not take the screen";
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
    m_bValid = true;
}

CXSession::~CXSession() {
    m_pWindowManager.reset();
    m_pServer.reset();
    std::error_code error;
    if (!m_folder.empty()) {
        std::filesystem::remove_all(m_folder, error);
    }
}

bool CXSession::WindowManagerRunning() const {
    xcb_connection_t* connection = xcb_connect(m_display.c_str(), nullptr);
    bool running = false;
    if (xcb_connection_has_error(connection) == 0) {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> check(
            atom == nullptr
                ? nullptr
                : xcb_get_property_reply(
                      connection,
                      xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                      nullptr),
            &std::free);
        running = check != nullptr && xcb_get_property_value_length(check.get()) == 4;
    }
    xcb_disconnect(connection);
    return running;
}
