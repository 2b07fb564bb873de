/*
 * Replaces the global operator new and delete so that each replaced new passes through
 * AllocateOrNull, which counts the request and calls malloc. The deletes call free and count
 * nothing, so the counts only grow, and a caller compares two readings to measure a stretch of
 * code.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_nAllocations{0};
thread_local std::size_t t_nAllocations = 0;

void* AllocateOrNull(std::size_t size) noexcept {
    // Relaxed order is enough because the counter publishes no other data. The request is counted
    // even if malloc then fails.
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    ++t_nAllocations;
    // malloc(0) may return null, which Allocate would take for exhausted memory, so 0 bytes become
    // 1.
    return std::malloc(size == 0 ? 1 : size);
}

void* Allocate(std::size_t size) {
    if (void* memory = AllocateOrNull(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

std::size_t AllocationCount() {
    return g_nAllocations.load(std::memory_order_relaxed);
}

std::size_t AllocationCountOfThisThread() {
    return t_nAllocations;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

// The standard library's temporary buffers (std::stable_partition) take these and give them back
// with the plain delete, so they must come from malloc too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
