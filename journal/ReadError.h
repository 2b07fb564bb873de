#pragma once

#include <string>

// Where and why a journal's file was refused. Lines count from 1 as a text editor counts them
// (a line break inside a quoted field starts a new line); columns are the table's, from 1.
struct CReadError {
    int line = 0;    // 0: the file as a whole
    int column = 0;  // 0: the line as a whole
    std::string message;
    // Of the column, in a row of the table ("after note" past its last); empty elsewhere.
    std::string heading{};

    // "line 3, column 6 (t (s)): "abc" is not a number", without the place where it is 0.
    std::string Describe() const;

    friend bool operator==(const CReadError&, const CReadError&) = default;
};
