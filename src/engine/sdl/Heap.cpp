#include "engine/sdl/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace zumlet {

#ifdef __GLIBC__

namespace {

/// Addresses, not memory: a page counts only once it is used.
constexpr int HEAP_BYTES = 512 << 20;
constexpr int LID_BYTES = 1 << 20;

}  // namespace

void prepareHeap() {
    // One heap for all threads and all sizes.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);

    void* const room = std::malloc(HEAP_BYTES);
    if (!room) return;
    const std::uintptr_t intoPage = reinterpret_cast<std::uintptr_t>(room) % getpagesize();
    madvise(static_cast<char*>(room) - intoPage, HEAP_BYTES, MADV_HUGEPAGE);
    // Without a block above it, trimming would give away the room's addresses, and the advice with them.
    [[maybe_unused]] static void* volatile const lid = std::malloc(LID_BYTES);
    std::free(room);
}

void trimHeap() {
    malloc_trim(0);
}

#else

void prepareHeap() {}
void trimHeap() {}

#endif

}  // namespace zumlet
