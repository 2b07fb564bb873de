// The program's desktop id, which names its windows to the desktop (their Wayland app id), is the
// name of its desktop entry and of the icon that entry gives: a desktop finds the entry, and so
// the program's name and icon, from the window.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KalvexResources.h"

namespace {

TEST(DesktopId, NamesTheDesktopEntryAndItsIcon) {
    const std::string id = KalvexResources().desktopId;
    ASSERT_FALSE(id.empty());
    const std::string path = std::string(KALVEX_DESKTOP_DIR) + "/" + id + ".desktop";
    std::ifstream entry(path);
    ASSERT_TRUE(entry) << "no desktop entry " << path;
    std::string icon;
    for (std::string line; std::getline(entry, line);) {
        if (line.starts_with("Icon=")) {
            icon = line.substr(line.find('=') + 1);
        }
    }
    EXPECT_EQ(icon, id) << "the icon of " << path;
}

}  // namespace
