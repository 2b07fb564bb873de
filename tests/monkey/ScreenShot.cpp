/*
 * Fetches the root window's pixels from the X server and copies them into a QImage, which writes
 * the PNG.
 */
#include "ScreenShot.h"

#include <xcb/xcb.h>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "XConnection.h"

// Reads the size from the connection's first screen and asks for all planes.
bool CScreenShot::Save(CXConnection& connection, const std::filesystem::path& file) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.Get())).data;
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(
            connection.Get(),
            xcb_get_image(connection.Get(), XCB_IMAGE_FORMAT_Z_PIXMAP, connection.Root(), 0, 0,
                          screen->width_in_pixels, screen->height_in_pixels, ~0u),
            nullptr),
        &std::free);
    // The copy below needs exactly four bytes a pixel, so 1280 x 1024 must give 5,242,880 bytes.
    // Any other depth or length is refused before the copy.
    const std::size_t bytes =
        static_cast<std::size_t>(screen->width_in_pixels) * screen->height_in_pixels * 4;
    if (image == nullptr || image->depth != 24 ||
        static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != bytes) {
        return false;
    }
    // Format_RGB32 also takes four bytes a pixel, so its rows have no padding and one memcpy fills
    // the picture.
    QImage picture(screen->width_in_pixels, screen->height_in_pixels, QImage::Format_RGB32);
    std::memcpy(picture.bits(), xcb_get_image_data(image.get()), bytes);
    return picture.save(QString::fromStdString(file.string()), "PNG");
}
