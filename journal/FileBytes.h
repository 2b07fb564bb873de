#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, written so that a failure never costs the file that was there: the bytes go to
// a new temporary file in the same folder, under a random name of its own, every write and the
// sync to the disk are checked, and only then does a rename put it in the file's place (atomic on
// a POSIX file system); on any failure the temporary file is removed and the old file stays as
// it was. A file replaced keeps its permissions; a new one gets the usual ones (0666 less the
// umask). A symbolic link is followed, so that the file it points to is replaced, not the link.
// Only what the user could open for writing is replaced: a read-only file is refused, and so is
// a link that the kernel would not follow for the user (fs.protected_symlinks), as are a folder,
// a named pipe, a device and a socket.
//
// Any thread; two writers of one file at once each write a whole file, and the last rename wins.
class CFileBytes {
public:
    // Nothing on success, otherwise why the file could not be written (the system's words, as
    // "No space left on device").
    static std::optional<std::string> WriteAtomically(const std::filesystem::path& file,
                                                      std::string_view bytes);
    // Removes the temporary files that writes of `file` left beside it when their process was
    // killed: those of WriteAtomically's naming for this file, owned by the user and held by no
    // write in progress (a write holds a lock on its temporary). For the one writer of the file,
    // at its start: the kept journal's, by the holder of its folder's lock. Returns how many.
    static std::size_t RemoveStaleTemporaries(const std::filesystem::path& file);

    struct Reading {
        std::string bytes;
        std::optional<std::string> error;  // why nothing was read
        bool tooLarge = false;             // the file holds more than the bound: not read
        long long size = 0;                // bytes in the file
    };
    // The whole file, unless it holds more than `maxBytes`. Only a regular file (or a link to
    // one) is read, and nothing waits for another program: a named pipe, a folder, a device or a
    // socket is refused at once with what it is ("it is a named pipe, not a file").
    static Reading Read(const std::filesystem::path& file, long long maxBytes);
};
