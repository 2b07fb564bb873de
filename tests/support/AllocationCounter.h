#pragma once

#include <cstddef>

// Counts the calls of the global operator new of the program that links this file, in all
// threads and in the calling thread, so that a test or a probe can tell whether a stretch of
// code allocated. The program's operator new and delete forward to malloc and free, which the
// sanitizers still watch.
std::size_t AllocationCount();
std::size_t AllocationCountOfThisThread();
