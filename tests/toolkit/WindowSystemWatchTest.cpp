#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QWidget>
#include <QWindow>
#include <memory>
#include <ostream>
#include "RowName.h"

#include "RowName.h"
#include "WindowSystemWatch.h"

namespace {

struct DestroyCase {
    const char* name;
    const char* eventType;
    std::uint8_t responseType;
    bool onOurWindow;  // the event names the live main window; else one that is not ours
    bool lost;
};

xcb_window_t IdOf(QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

// The program's main window, and the window system's news of a destroyed window.
class ToolkitWindowSystemWatch : public testing::Test {
protected:
    void SetUp() override { m_main.winId(); }

    bool Feed(xcb_window_t window, std::uint8_t responseType = XCB_DESTROY_NOTIFY,
              const char* eventType = "xcb_generic_event_t") {
        xcb_destroy_notify_event_t event{};
        event.response_type = responseType;
        event.event = window;
        event.window = window;
        m_watch.nativeEventFilter(eventType, &event, nullptr);
        return std::exchange(m_bLost, false);
    }

    QWidget m_main;
    bool m_bLost = false;
    CWindowSystemWatch m_watch{[this] { return &m_main; }, [this] { m_bLost = true; }};
};

// The bit of an event's type that says a client sent it.
constexpr std::uint8_t kSentByAClient = 0x80;

void PrintTo(const DestroyCase& row, std::ostream* os) {
    *os << row.name;
}

const DestroyCase kDestroyCases[] = {
    {"destroyed by another client", "xcb_generic_event_t", XCB_DESTROY_NOTIFY, true, true},
    {"a destruction that a client only sent", "xcb_generic_event_t",
     XCB_DESTROY_NOTIFY | kSentByAClient, true, false},
    {"a window that is not ours", "xcb_generic_event_t", XCB_DESTROY_NOTIFY, false, false},
    {"another event of our window", "xcb_generic_event_t", XCB_UNMAP_NOTIFY, true, false},
    {"another platform's event", "windows_generic_MSG", XCB_DESTROY_NOTIFY, true, false},
};

class ToolkitWindowSystemWatchDestroy : public ToolkitWindowSystemWatch,
                                        public testing::WithParamInterface<DestroyCase> {};

TEST_P(ToolkitWindowSystemWatchDestroy, OnlyTheServersDestructionOfTheLiveMainWindowIsALoss) {
    const DestroyCase& row = GetParam();
    const xcb_window_t ours = IdOf(m_main);
    EXPECT_EQ(Feed(row.onOurWindow ? ours : ours + 1000, row.responseType, row.eventType),
              row.lost);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitWindowSystemWatchDestroy, testing::ValuesIn(kDestroyCases),
                         RowNamed());

// What Qt does with its own windows: a tool tip's or a popup's native window made, destroyed
// and made again while its widget lives on; a window that closes and goes; the main window
// itself re-created. The news of each destruction comes back after Qt has moved on.
TEST_F(ToolkitWindowSystemWatch, WindowsThatQtDestroyedItselfAreNoLoss) {
    QWidget toolTip(&m_main, Qt::ToolTip);
    const xcb_window_t toolTipBefore = IdOf(toolTip);
    toolTip.windowHandle()->destroy();
    IdOf(toolTip);
    EXPECT_FALSE(Feed(toolTipBefore)) << "a tool tip's window made again";

    auto closed = std::make_unique<QWidget>(&m_main, Qt::Window);
    const xcb_window_t closedId = IdOf(*closed);
    closed.reset();
    EXPECT_FALSE(Feed(closedId)) << "an owned window deleted";

    const xcb_window_t mainBefore = IdOf(m_main);
    m_main.windowHandle()->destroy();
    EXPECT_FALSE(Feed(mainBefore)) << "the main window's destroyed by Qt, not yet made again";
    const xcb_window_t mainAfter = IdOf(m_main);
    EXPECT_FALSE(Feed(mainBefore)) << "the main window's old window, once made again";
    EXPECT_TRUE(Feed(mainAfter)) << "the main window's new window, destroyed by another client";
}

struct OwnedCase {
    const char* name;
    bool owned;
    Qt::WindowType type;
    bool lost;
};

void PrintTo(const OwnedCase& row, std::ostream* os) {
    *os << row.name;
}

const OwnedCase kOwnedCases[] = {
    {"the journal: an owned window", true, Qt::Window, true},
    {"a message box: an owned dialog", true, Qt::Dialog, false},
    {"a menu", true, Qt::Popup, false},
    {"a tool tip", true, Qt::ToolTip, false},
    {"a window of no owner", false, Qt::Window, false},
};

class ToolkitWindowSystemWatchOwned : public ToolkitWindowSystemWatch,
                                      public testing::WithParamInterface<OwnedCase> {};

// Besides the main window, only the windows of the program's own that it owns count: the lab
// journal and the help window, not its dialogs, message boxes, menus and tool tips, nor a
// window of no owner.
TEST_P(ToolkitWindowSystemWatchOwned, AnOwnedWindowOfItsOwnCountsAndNoOtherKind) {
    const OwnedCase& row = GetParam();
    QWidget window(row.owned ? &m_main : nullptr, row.type);
    EXPECT_EQ(Feed(IdOf(window)), row.lost);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitWindowSystemWatchOwned, testing::ValuesIn(kOwnedCases),
                         RowNamed());

TEST(ToolkitWindowSystemWatchAlone, NoMainWindowNoLoss) {
    QWidget other;
    bool lost = false;
    CWindowSystemWatch watch{[] { return nullptr; }, [&lost] { lost = true; }};
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.window = IdOf(other);
    watch.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
    EXPECT_FALSE(lost);
}

}  // namespace
