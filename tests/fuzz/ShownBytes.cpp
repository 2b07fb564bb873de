#include "ShownBytes.h"

#include <cstdio>

std::string ShownBytes(std::string_view bytes, std::size_t most) {
    std::string shown = "\"";
    for (const char c : bytes.substr(0, most)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            shown += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            shown += code;
        }
    }
    return shown + (bytes.size() > most ? "...\"" : "\"");
}
