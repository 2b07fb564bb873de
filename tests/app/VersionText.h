#pragma once

#include <string>

#include "KalvexVersion.h"

// The program's version as the handbooks write it: "1.0.0.1".
inline std::string KalvexVersionText() {
    std::string version;
    for (const int part : kKalvexVersion) {
        version += (version.empty() ? "" : ".") + std::to_string(part);
    }
    return version;
}
