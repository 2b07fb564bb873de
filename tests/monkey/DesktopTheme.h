#pragma once

// The desktop the program starts on: Qt's own light palette, a dark desktop palette, or
// another widget style. The monkey changes it between starts, as a user who switches the
// desktop's theme does, so that every window is driven in each.
//
// The dark palette comes from the desktop settings file that Qt's KDE platform theme reads
// (kdeglobals in the configuration folder), which needs no package besides Qt. That theme
// also looks for the session bus to follow later changes and says on its error output that it
// found none; its logging category is silenced, so that the program's error output stays a
// check of the program.

#include <filesystem>
#include <string>
#include <vector>

class CDesktopTheme {
public:
    enum class Kind { Light, Dark, Fusion };
    static constexpr Kind kKinds[] = {Kind::Light, Kind::Dark, Kind::Fusion};

    explicit CDesktopTheme(Kind kind) : m_kind(kind) {}

    const char* Name() const;
    // The program's environment entries for this theme, "NAME=value"; writes the settings file
    // into `configFolder` (the program's XDG_CONFIG_HOME) or removes it.
    std::vector<std::string> Prepare(const std::filesystem::path& configFolder) const;

private:
    Kind m_kind;
};
