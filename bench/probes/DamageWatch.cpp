#include "DamageWatch.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Reply>
struct Freed {
    Reply* reply;
    ~Freed() { std::free(reply); }
};

}  // namespace

CDamageWatch::CDamageWatch(const std::string& display) {
    m_connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection) != 0) {
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (extension == nullptr || extension->present == 0) {
        return;
    }
    m_firstDamageEvent = extension->first_event;
    const Freed<xcb_damage_query_version_reply_t> version{xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr)};
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    m_bValid = version.reply != nullptr;
}

CDamageWatch::~CDamageWatch() {
    xcb_disconnect(m_connection);
}

bool CDamageWatch::WaitForWindow(const std::string& title, Clock::time_point deadline) {
    while (m_window == 0 && Clock::now() < deadline) {
        Serve(deadline, title);
    }
    return m_window != 0;
}

void CDamageWatch::Collect(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        Serve(deadline, {});
    }
}

void CDamageWatch::Serve(Clock::time_point deadline, const std::string& title) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        Handle(event, title);
        std::free(event);
    }
}

// Every top-level window gets a damage object when it is made, before it can be painted; the
// program's is known by its title at its first change.
void CDamageWatch::Handle(xcb_generic_event_t* event, const std::string& title) {
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == m_root && m_window == 0) {
            Watch(created->window);
        }
        return;
    }
    if (type != m_firstDamageEvent + XCB_DAMAGE_NOTIFY) {
        return;
    }
    const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
    if (m_window == 0 && !title.empty() && TitleOf(notify->drawable) == title) {
        m_window = notify->drawable;
        m_size = QSize(notify->geometry.width, notify->geometry.height);
    }
    if (notify->drawable == m_window) {
        m_damages.push_back(
            {Clock::now(), notify->timestamp,
             QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height)});
    }
}

void CDamageWatch::Watch(xcb_window_t window) {
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), window,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_connection);
}

std::string CDamageWatch::TitleOf(xcb_window_t window) {
    const Freed<xcb_get_property_reply_t> name{xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256),
        nullptr)};
    if (name.reply == nullptr) {
        return {};
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(name.reply)),
                       static_cast<std::size_t>(xcb_get_property_value_length(name.reply)));
}

QImage CDamageWatch::Grab() {
    const Freed<xcb_get_image_reply_t> image{
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0, 0,
                                          static_cast<std::uint16_t>(m_size.width()),
                                          static_cast<std::uint16_t>(m_size.height()), ~0u),
                            nullptr)};
    // What the connection read while waiting for the reply came before it.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection)) {
        Handle(event, {});
        std::free(event);
    }
    const std::size_t bytes = static_cast<std::size_t>(m_size.width()) * m_size.height() * 4;
    if (image.reply == nullptr ||
        static_cast<std::size_t>(xcb_get_image_data_length(image.reply)) != bytes) {
        return QImage();
    }
    QImage pixels(m_size, QImage::Format_RGB32);
    std::memcpy(pixels.bits(), xcb_get_image_data(image.reply), bytes);
    return pixels;
}

QPoint CDamageWatch::Origin() {
    const Freed<xcb_translate_coordinates_reply_t> place{xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, m_window, m_root, 0, 0), nullptr)};
    return place.reply != nullptr ? QPoint(place.reply->dst_x, place.reply->dst_y) : QPoint();
}
