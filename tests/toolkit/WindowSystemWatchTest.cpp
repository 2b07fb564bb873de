#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QWidget>
#include <memory>

#include "WindowSystemWatch.h"

namespace {

struct DestroyCase {
    const char* name;
    const char* eventType;
    std::uint8_t responseType;
    bool onOurWindow;  // the event names the live window; else one that is not ours
    bool lost;
};

// A top-level window of the program, and the window system's news of a destroyed window.
class ToolkitWindowSystemWatch : public testing::Test {
protected:
    void SetUp() override { m_window.winId(); }

    bool Feed(const DestroyCase& row, xcb_window_t window) {
        xcb_destroy_notify_event_t event{};
        event.response_type = row.responseType;
        event.event = window;
        event.window = window;
        m_watch.nativeEventFilter(row.eventType, &event, nullptr);
        return std::exchange(m_bLost, false);
    }

    QWidget m_window;
    bool m_bLost = false;
    CWindowSystemWatch m_watch{[this] { m_bLost = true; }};
};

TEST_F(ToolkitWindowSystemWatch, OnlyTheServersDestructionOfALiveWindowOfOursIsALoss) {
    constexpr std::uint8_t kSentByAClient = 0x80;
    const DestroyCase cases[] = {
        {"destroyed by another client", "xcb_generic_event_t", XCB_DESTROY_NOTIFY, true, true},
        {"a destruction that a client only sent", "xcb_generic_event_t",
         XCB_DESTROY_NOTIFY | kSentByAClient, true, false},
        {"a window that is not ours", "xcb_generic_event_t", XCB_DESTROY_NOTIFY, false, false},
        {"another event of our window", "xcb_generic_event_t", XCB_UNMAP_NOTIFY, true, false},
        {"another platform's event", "windows_generic_MSG", XCB_DESTROY_NOTIFY, true, false},
    };
    const auto ours = static_cast<xcb_window_t>(m_window.internalWinId());
    for (const DestroyCase& row : cases) {
        EXPECT_EQ(Feed(row, row.onOurWindow ? ours : ours + 1000), row.lost) << row.name;
    }
}

TEST_F(ToolkitWindowSystemWatch, AWindowThatQtDestroyedItselfIsNoLoss) {
    auto closed = std::make_unique<QWidget>();
    const auto id = static_cast<xcb_window_t>(closed->winId());
    closed.reset();
    const DestroyCase news{"Qt's own destruction", "xcb_generic_event_t", XCB_DESTROY_NOTIFY, false,
                           false};
    EXPECT_FALSE(Feed(news, id));
}

}  // namespace
