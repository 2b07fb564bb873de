// Destroys a window of another client, as any X client may: for the test of a program whose
// window is taken away under it.
//
// Usage: kalvex_destroy_window <window id>, on the display that DISPLAY names. Status 0 once the
// server has destroyed the window, 1 when it refused or could not be reached, 2 for a bad call.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    char* end = nullptr;
    const unsigned long window = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "usage: %s <window id>\n", argc > 0 ? argv[0] : "destroy_window");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "%s: cannot reach the X server\n", argv[0]);
        xcb_disconnect(connection);
        return 1;
    }
    const xcb_void_cookie_t cookie =
        xcb_destroy_window_checked(connection, static_cast<xcb_window_t>(window));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    xcb_disconnect(connection);
    if (error != nullptr) {
        std::fprintf(stderr, "%s: the server refused, X error %d\n", argv[0], error->error_code);
        return 1;
    }
    return 0;
}
