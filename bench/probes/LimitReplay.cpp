// The least that showing 100 frames a second costs on this machine: a window of the laboratory's
// size whose frames change exactly the rectangles that the laboratory's frames changed, put on
// the screen as directly as an X client can. One thread; each frame it wakes once at the frame's
// moment on the monotonic clock, writes the rectangles' pixels into a shared-memory image (a
// colour of its own each frame, so that every frame changes them), has the server copy them into
// the window (MIT-SHM), and sets a fence behind them that it looks at only the next frame, before
// writing there again (DisplayFence.h tells why): no round trip, no second thread. The program
// probe starts it and measures it from outside, as it measures the laboratory.
//
//   kalvex_limit_replay <frames file> <seconds> <window title>
//
// The frames file starts with the window's width and height, then one line a frame of
// "x y width height" groups, the rectangles of that frame. It prints "ready" once its window is
// on the screen, and at the end the frames it showed and the times it had to wait for a fence.

#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rect {
    int x;
    int y;
    int width;
    int height;
};
using Frame = std::vector<Rect>;

constexpr long kFrameNanoseconds = 10'000'000;

// The MIT-SHM requests that the replay sends, as the protocol lays them out: the extension's
// own library is not needed for two requests.
xcb_extension_t g_shm{"MIT-SHM", 0};
constexpr std::uint8_t kShmAttach = 1;
constexpr std::uint8_t kShmPutImage = 3;

struct ShmAttachRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t segment;
    std::uint32_t systemId;
    std::uint8_t readOnly;
    std::uint8_t pad[3];
};

struct ShmPutImageRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t drawable;
    std::uint32_t gc;
    std::uint16_t totalWidth;
    std::uint16_t totalHeight;
    std::uint16_t sourceX;
    std::uint16_t sourceY;
    std::uint16_t sourceWidth;
    std::uint16_t sourceHeight;
    std::int16_t targetX;
    std::int16_t targetY;
    std::uint8_t depth;
    std::uint8_t format;
    std::uint8_t sendEvent;
    std::uint8_t pad;
    std::uint32_t segment;
    std::uint32_t offset;
};

template <typename Request>
unsigned int Send(xcb_connection_t* connection, std::uint8_t opcode, Request& request, int flags) {
    const xcb_protocol_request_t protocol{2, &g_shm, opcode, 1};
    iovec parts[4]{};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = -sizeof request & 3;
    return xcb_send_request(connection, flags, parts + 2, &protocol);
}

bool ReadFrames(const char* path, int& width, int& height, std::vector<Frame>& frames) {
    std::ifstream file(path);
    if (!(file >> width >> height)) {
        return false;
    }
    for (std::string line; std::getline(file, line);) {
        std::istringstream numbers(line);
        Frame frame;
        for (Rect rect{}; numbers >> rect.x >> rect.y >> rect.width >> rect.height;) {
            frame.push_back(rect);
        }
        if (!frame.empty()) {
            frames.push_back(frame);
        }
    }
    return !frames.empty();
}

class CReplay {
public:
    CReplay(xcb_connection_t* connection, int width, int height)
        : m_connection(connection), m_width(width), m_height(height) {}
    ~CReplay() {
        if (m_pixels != nullptr) {
            shmdt(m_pixels);
        }
    }

    // The window, mapped and on the screen, and the shared image behind it.
    bool Open(const std::string& title);
    // Shows `frame` in the colour `pixel`; returns whether it had to wait for the last fence.
    bool Show(const Frame& frame, std::uint32_t pixel);

private:
    bool AttachImage();
    void DrainEvents();

    xcb_connection_t* m_connection;
    int m_width;
    int m_height;
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_gc = 0;
    std::uint8_t m_depth = 0;
    std::uint32_t m_segment = 0;
    std::uint32_t* m_pixels = nullptr;
    unsigned int m_fence = 0;
    bool m_bFenceSet = false;
};

bool CReplay::Open(const std::string& title) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_depth = screen->root_depth;
    m_window = xcb_generate_id(m_connection);
    const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(m_connection, m_depth, m_window, screen->root, 0, 0,
                      static_cast<std::uint16_t>(m_width), static_cast<std::uint16_t>(m_height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(title.size()), title.data());
    m_gc = xcb_generate_id(m_connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_map_window(m_connection, m_window);
    xcb_flush(m_connection);
    for (xcb_generic_event_t* event; (event = xcb_wait_for_event(m_connection)) != nullptr;) {
        const bool exposed = (event->response_type & 0x7F) == XCB_EXPOSE;
        std::free(event);
        if (exposed) {
            return AttachImage();
        }
    }
    return false;
}

bool CReplay::AttachImage() {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection, &g_shm);
    const std::size_t bytes = static_cast<std::size_t>(m_width) * m_height * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (extension == nullptr || extension->present == 0 || id < 0) {
        return false;
    }
    void* pixels = shmat(id, nullptr, 0);
    shmctl(id, IPC_RMID, nullptr);
    if (pixels == reinterpret_cast<void*>(-1)) {
        return false;
    }
    m_pixels = static_cast<std::uint32_t*>(pixels);
    m_segment = xcb_generate_id(m_connection);
    ShmAttachRequest attach{};
    attach.segment = m_segment;
    attach.systemId = static_cast<std::uint32_t>(id);
    const xcb_void_cookie_t cookie{Send(m_connection, kShmAttach, attach, XCB_REQUEST_CHECKED)};
    xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
    std::free(error);
    return error == nullptr;
}

void CReplay::DrainEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        std::free(event);
    }
}

bool CReplay::Show(const Frame& frame, std::uint32_t pixel) {
    DrainEvents();
    bool waited = false;
    if (m_bFenceSet) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(m_connection, m_fence, &reply, &error) == 0) {
            waited = true;
            reply = xcb_wait_for_reply(m_connection, m_fence, &error);
        }
        std::free(reply);
        std::free(error);
    }
    for (const Rect& rect : frame) {
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            std::uint32_t* row = m_pixels + static_cast<std::ptrdiff_t>(y) * m_width + rect.x;
            std::fill(row, row + rect.width, pixel);
        }
        ShmPutImageRequest put{};
        put.drawable = m_window;
        put.gc = m_gc;
        put.totalWidth = static_cast<std::uint16_t>(m_width);
        put.totalHeight = static_cast<std::uint16_t>(m_height);
        put.sourceX = static_cast<std::uint16_t>(rect.x);
        put.sourceY = static_cast<std::uint16_t>(rect.y);
        put.sourceWidth = static_cast<std::uint16_t>(rect.width);
        put.sourceHeight = static_cast<std::uint16_t>(rect.height);
        put.targetX = static_cast<std::int16_t>(rect.x);
        put.targetY = static_cast<std::int16_t>(rect.y);
        put.depth = m_depth;
        put.format = XCB_IMAGE_FORMAT_Z_PIXMAP;
        put.segment = m_segment;
        Send(m_connection, kShmPutImage, put, 0);
    }
    m_fence = xcb_get_input_focus(m_connection).sequence;
    m_bFenceSet = true;
    xcb_flush(m_connection);
    return waited;
}

timespec Plus(timespec time, long nanoseconds) {
    time.tv_nsec += nanoseconds;
    time.tv_sec += time.tv_nsec / 1'000'000'000;
    time.tv_nsec %= 1'000'000'000;
    return time;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <frames file> <seconds> <window title>\n", argv[0]);
        return 2;
    }
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
    if (!ReadFrames(argv[1], width, height, frames)) {
        std::fprintf(stderr, "%s: no frames in %s\n", argv[0], argv[1]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "%s: no X server\n", argv[0]);
        return 1;
    }
    int waits = 0;
    long shown = 0;
    {
        CReplay replay(connection, width, height);
        if (!replay.Open(argv[3])) {
            std::fprintf(stderr, "%s: no window with a shared-memory image\n", argv[0]);
            xcb_disconnect(connection);
            return 1;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        const long count = static_cast<long>(std::strtod(argv[2], nullptr) * 100.0);
        timespec moment{};
        clock_gettime(CLOCK_MONOTONIC, &moment);
        for (; shown < count; ++shown) {
            moment = Plus(moment, kFrameNanoseconds);
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &moment, nullptr);
            const std::uint32_t pixel = shown % 2 == 0 ? 0xFF641EE6u : 0xFFEBEBEBu;
            waits += replay.Show(frames[static_cast<std::size_t>(shown) % frames.size()], pixel);
        }
    }
    xcb_disconnect(connection);
    std::printf("%ld frames, %d waits for a fence\n", shown, waits);
    return 0;
}
