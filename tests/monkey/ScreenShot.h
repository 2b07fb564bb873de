#pragma once

// A picture of the whole private screen, for a failure's report: what the monkey saw when it
// stopped.

#include <filesystem>

class CXConnection;

class CScreenShot {
public:
    // Writes the screen as a PNG file; false if the server or the file said no.
    static bool Save(CXConnection& connection, const std::filesystem::path& file);
};
