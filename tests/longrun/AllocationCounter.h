#pragma once

#include <cstddef>

// Counts the calls of the global operator new of this test program, so that a test can tell
// whether a stretch of code allocated. The program's operator new and delete forward to malloc
// and free, which the sanitizers still watch.
std::size_t AllocationCount();
