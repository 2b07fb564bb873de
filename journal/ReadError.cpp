#include "ReadError.h"

std::string CReadError::Describe() const {
    std::string place;
    if (line > 0) {
        place = "line " + std::to_string(line);
        if (column > 0) {
            place += ", column " + std::to_string(column);
            if (!heading.empty()) {
                place += " (" + heading + ")";
            }
        }
        place += ": ";
    }
    return place + message;
}
