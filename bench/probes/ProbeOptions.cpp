#include "ProbeOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

CProbeOptions::CProbeOptions(int argc, char** argv, std::map<std::string, double> known)
    : m_values(std::move(known)) {
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        const auto found = option.starts_with("--") ? m_values.find(std::string(option.substr(2)))
                                                    : m_values.end();
        char* end = nullptr;
        const double value = i + 1 < argc ? std::strtod(argv[i + 1], &end) : 0.0;
        if (found == m_values.end() || end == nullptr || *end != '\0' || end == argv[i + 1]) {
            std::fprintf(stderr, "%s: unknown option or bad value at \"%s\"; options: %s\n",
                         argv[0], argv[i], Usage().c_str());
            m_bValid = false;
            return;
        }
        found->second = value;
    }
}

std::string CProbeOptions::Usage() const {
    std::string usage;
    for (const auto& [name, value] : m_values) {
        char text[64];
        std::snprintf(text, sizeof text, "%s--%s %g", usage.empty() ? "" : " ", name.c_str(),
                      value);
        usage += text;
    }
    return usage;
}
