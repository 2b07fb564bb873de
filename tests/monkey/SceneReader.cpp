/*
 * Builds a scene by asking the X server in several separate round trips. The root's client list
 * yields the managed windows and the root's children yield the popups; both are filtered by
 * process id and by being viewable, then clipped to the screen. Helpers turn a failed reply into
 * an empty value, so a window that vanishes between two requests is dropped or loses a detail and
 * does not stop the reading. Titles and window types then decide each window's kind.
 */
#include "SceneReader.h"

#include <cstdlib>
#include <memory>

#include "XConnection.h"

namespace {

// XCB hands out replies from malloc and leaves them to the caller, hence free as the deleter. A
// null reply is held without harm, so callers test the pointer before they use it.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// These must match the program's own titles exactly, including case: "Kalvex pendulum" is the
// laboratory, the same words followed by a colon begin a handbook title, and "kalvex" alone is a
// message box.
constexpr const char* kLaboratoryTitle = "Kalvex pendulum";
constexpr const char* kHandbookPrefix = "Kalvex pendulum:";
constexpr const char* kJournalTitle = "Lab journal";
constexpr const char* kAboutTitle = "About Kalvex";
constexpr const char* kMessageBoxTitle = "kalvex";

}  // namespace

// The atoms are looked up once here, since an atom keeps its value as long as the server runs, and
// each reading then reuses them.
CSceneReader::CSceneReader(CXConnection& connection)
    : m_connection(connection),
      m_clientList(connection.Atom("_NET_CLIENT_LIST")),
      m_activeWindow(connection.Atom("_NET_ACTIVE_WINDOW")),
      m_pid(connection.Atom("_NET_WM_PID")),
      m_name(connection.Atom("_NET_WM_NAME")),
      m_utf8(connection.Atom("UTF8_STRING")),
      m_type(connection.Atom("_NET_WM_WINDOW_TYPE")),
      m_frameExtents(connection.Atom("_NET_FRAME_EXTENTS")),
      m_normal(connection.Atom("_NET_WM_WINDOW_TYPE_NORMAL")),
      m_toolTip(connection.Atom("_NET_WM_WINDOW_TYPE_TOOLTIP")) {}

// Managed windows come first and popups after them, so the order of the result follows the
// server's two lists.
CScene CSceneReader::Read(pid_t program) {
    CScene scene;
    const xcb_window_t root = m_connection.Root();
    // If the root's geometry cannot be read, the screen is an empty rectangle and each window's
    // visible part becomes empty too.
    const QRect screen = ScreenRect(root).value_or(QRect());
    for (const std::uint32_t window : Cardinals(root, m_clientList, XCB_ATOM_WINDOW)) {
        if (std::optional<CSceneWindow> managed = Managed(window, program)) {
            scene.windows.push_back(std::move(*managed));
        }
    }
    const auto tree = Own(xcb_query_tree_reply(m_connection.Get(),
                                               xcb_query_tree(m_connection.Get(), root), nullptr));
    if (tree != nullptr) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (std::optional<CSceneWindow> popup = Popup(children[i], program)) {
                scene.windows.push_back(std::move(*popup));
            }
        }
    }
    // On a screen 1280 pixels wide, a client that starts at x = 1200 and is 200 wide keeps a
    // visible part 80 wide; one wholly outside gets an empty rectangle.
    for (CSceneWindow& window : scene.windows) {
        window.visible = window.client & screen;
    }
    // The id is stored as the window manager gives it, even when it belongs to another program, so
    // it need not match a window in the scene.
    const std::vector<std::uint32_t> active = Cardinals(root, m_activeWindow, XCB_ATOM_WINDOW);
    scene.active = active.empty() ? 0 : active.front();
    return scene;
}

std::optional<CSceneWindow> CSceneReader::Managed(xcb_window_t window, pid_t program) {
    const std::vector<std::uint32_t> pid = Cardinals(window, m_pid, XCB_ATOM_CARDINAL);
    if (pid.empty() || static_cast<pid_t>(pid.front()) != program) {
        return std::nullopt;
    }
    const auto attributes = Own(xcb_get_window_attributes_reply(
        m_connection.Get(), xcb_get_window_attributes(m_connection.Get(), window), nullptr));
    const std::optional<QRect> client = ScreenRect(window);
    // The client list can hold windows that are not on the screen, such as iconified ones. Only a
    // viewable window, mapped together with all its ancestors, can be clicked.
    if (attributes == nullptr || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !client) {
        return std::nullopt;
    }
    // All three rectangles start as the client area. The frame grows below if its extents are
    // known, and Read clips the visible part.
    CSceneWindow shown{window, WindowKind::FileDialog, Title(window), *client, *client, *client};
    const std::vector<std::uint32_t> type = Cardinals(window, m_type, XCB_ATOM_ATOM);
    // Only the first listed type counts, and a window that states none is taken as a normal one.
    shown.kind = KindOf(shown.title, type.empty() ? m_normal : type.front());
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> frame = Cardinals(window, m_frameExtents, XCB_ATOM_CARDINAL);
    // A client at (100, 100) of 800 x 600 with extents 1, 1, 20, 5 gets a frame at (99, 80) of 802
    // x 625. Without exactly four values the frame stays equal to the client area.
    if (frame.size() == 4) {
        shown.frame.adjust(-static_cast<int>(frame[0]), -static_cast<int>(frame[2]),
                           static_cast<int>(frame[1]), static_cast<int>(frame[3]));
    }
    return shown;
}

// The root's children also include the window manager's frames; the override-redirect test leaves
// those windows out that the window manager handles, so a client is not listed twice.
std::optional<CSceneWindow> CSceneReader::Popup(xcb_window_t window, pid_t program) {
    const auto attributes = Own(xcb_get_window_attributes_reply(
        m_connection.Get(), xcb_get_window_attributes(m_connection.Get(), window), nullptr));
    if (attributes == nullptr || attributes->override_redirect == 0 ||
        attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return std::nullopt;
    }
    const std::vector<std::uint32_t> pid = Cardinals(window, m_pid, XCB_ATOM_CARDINAL);
    const std::optional<QRect> place = ScreenRect(window);
    if (pid.empty() || static_cast<pid_t>(pid.front()) != program || !place) {
        return std::nullopt;
    }
    const std::vector<std::uint32_t> type = Cardinals(window, m_type, XCB_ATOM_ATOM);
    // Any popup of the program that does not call itself a tool tip counts as a menu, which
    // CScene::Top then puts before the focused window.
    const bool toolTip = !type.empty() && type.front() == m_toolTip;
    return CSceneWindow{window,        toolTip ? WindowKind::ToolTip : WindowKind::Menu,
                        Title(window), *place,
                        *place,        *place};
}

// Reads a property of 32-bit items, at most 1024 of them. A missing property has format 0 and one
// of another type comes back without data, so both give an empty vector, as a failed request does.
std::vector<std::uint32_t> CSceneReader::Cardinals(xcb_window_t window, xcb_atom_t property,
                                                   xcb_atom_t type) {
    const auto reply = Own(xcb_get_property_reply(
        m_connection.Get(),
        xcb_get_property(m_connection.Get(), 0, window, property, type, 0, 1024), nullptr));
    if (reply == nullptr || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so it is divided by 4 to count the items.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Tries the UTF-8 _NET_WM_NAME first, then WM_NAME as UTF-8, then WM_NAME as a plain string, and
// takes the first that is not empty. The limit of 256 is in 4-byte units, so a title is cut at
// 1024 bytes.
std::string CSceneReader::Title(xcb_window_t window) {
    for (const auto& [property, type] :
         {std::pair{m_name, m_utf8}, std::pair{xcb_atom_t{XCB_ATOM_WM_NAME}, m_utf8},
          std::pair{xcb_atom_t{XCB_ATOM_WM_NAME}, xcb_atom_t{XCB_ATOM_STRING}}}) {
        const auto reply = Own(xcb_get_property_reply(
            m_connection.Get(),
            xcb_get_property(m_connection.Get(), 0, window, property, type, 0, 256), nullptr));
        if (reply != nullptr && xcb_get_property_value_length(reply.get()) > 0) {
            return std::string(
                static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        }
    }
    return {};
}

std::optional<QRect> CSceneReader::ScreenRect(xcb_window_t window) {
    const auto geometry = Own(xcb_get_geometry_reply(
        m_connection.Get(), xcb_get_geometry(m_connection.Get(), window), nullptr));
    // A window's own geometry is relative to its parent, which for a managed window is usually the
    // frame. Translating its origin to the root gives the screen position; only the size comes
    // from the geometry.
    const auto place = Own(xcb_translate_coordinates_reply(
        m_connection.Get(),
        xcb_translate_coordinates(m_connection.Get(), window, m_connection.Root(), 0, 0), nullptr));
    if (geometry == nullptr || place == nullptr) {
        return std::nullopt;
    }
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

// The type matters only for the journal's titles: "Lab journal" is the journal if the type is
// normal and a message box otherwise. The other kinds go by title alone.
WindowKind CSceneReader::KindOf(const std::string& title, xcb_atom_t type) const {
    if (title == kLaboratoryTitle) {
        return WindowKind::Laboratory;
    }
    if (title.starts_with(kHandbookPrefix)) {
        return WindowKind::Handbook;
    }
    // The journal's window names the file it is on after its title; its message boxes have the
    // title alone.
    if (title == kJournalTitle || title.starts_with(std::string(kJournalTitle) + " - ")) {
        return type == m_normal ? WindowKind::Journal : WindowKind::MessageBox;
    }
    if (title == kAboutTitle) {
        return WindowKind::About;
    }
    if (title == kMessageBoxTitle) {
        return WindowKind::MessageBox;
    }
    return WindowKind::FileDialog;
}
