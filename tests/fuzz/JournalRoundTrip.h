#pragma once

#include <string>
#include <string_view>

// The journal's file reader against its writer, for any bytes as a file: a file that is refused
// loads nothing; the rows of one that is taken, written back in either dialect and read again, are
// the same rows, and writing them again gives the same bytes; and the bytes as a student's note
// come back from the journal's file as the note the journal keeps, and as the student's name and
// class as the journal keeps them. Empty when all holds, otherwise what did not.
std::string CheckJournalRoundTrip(std::string_view bytes);

// From the writer's side: the journal that MakeJournalFromBytes makes of any bytes, after each of
// its actions written in either dialect with its time source, reads back as the same rows, and
// writing them again gives the same bytes. Empty when all holds, otherwise what did not.
std::string CheckBuiltJournalRoundTrip(std::string_view bytes);
