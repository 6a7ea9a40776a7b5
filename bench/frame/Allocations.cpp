/*
 * Replaces the global operator new and delete with malloc and free and counts the allocations of
 * each thread separately, so that a caller can subtract two readings.
 */
#include "frame/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t zumlet::allocationCount() {
    return count;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++count;
    // malloc(0) may return null, which the throwing form would take for a failure, so an empty
    // request asks for one byte.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
