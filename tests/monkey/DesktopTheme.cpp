/*
 * Each theme is a pair of things: the state of the settings file in the configuration folder and
 * the environment entries that go with it. Prepare sets up the first and returns the second, so it
 * has to run before the program is started with those entries.
 */
#include "DesktopTheme.h"

#include <fstream>

namespace {

// Colours of a common dark desktop scheme, as red, green, blue.
constexpr const char* kDarkScheme =
    "[Colors:Window]\n"
    "BackgroundNormal=35,38,41\nForegroundNormal=239,240,241\n"
    "[Colors:View]\n"
    "BackgroundNormal=27,30,32\nBackgroundAlternate=35,38,41\nForegroundNormal=239,240,241\n"
    "[Colors:Button]\n"
    "BackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n"
    "[Colors:Selection]\n"
    "BackgroundNormal=61,174,233\nForegroundNormal=252,252,252\n"
    "[Colors:Tooltip]\n"
    "BackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n";

}  // namespace

const char* CDesktopTheme::Name() const {
    switch (m_kind) {
        case Kind::Light:
            return "light";
        case Kind::Dark:
            return "dark";
        case Kind::Fusion:
            return "Fusion";
    }
    return "?";
}

std::vector<std::string> CDesktopTheme::Prepare(const std::filesystem::path& configFolder) const {
    const std::filesystem::path settings = configFolder / "kdeglobals";
    std::error_code error;
    // Removed for every theme, so that a dark file from an earlier start cannot colour a light or
    // Fusion one. A file that is not there is no error.
    std::filesystem::remove(settings, error);
    switch (m_kind) {
        case Kind::Light:
            return {"QT_QPA_PLATFORMTHEME=", "QT_STYLE_OVERRIDE="};
        case Kind::Dark: {
            std::filesystem::create_directories(configFolder, error);
            // The temporary stream is closed at the end of this statement, so the file is written
            // out before the entries are returned.
            std::ofstream(settings) << kDarkScheme;
            return {"QT_QPA_PLATFORMTHEME=kde", "KDE_SESSION_VERSION=5",
                    "QT_STYLE_OVERRIDE=", "QT_LOGGING_RULES=qt.qpa.theme.dbus=false"};
        }
        case Kind::Fusion:
            return {"QT_QPA_PLATFORMTHEME=", "QT_STYLE_OVERRIDE=Fusion"};
    }
    return {};
}
