#include "engine/sdl/Heap.h"

#include <malloc.h>

namespace zumlet {

#ifdef __GLIBC__

namespace {

/// Blocks of this size and more are mapped on their own, so that their memory goes back to the system the moment they
/// are freed. They are pictures, files and the software renderer's textures: in the heap each would leave a hole that
/// smaller blocks settle in, and a stage's pictures would stay resident long after it.
constexpr int OWN_MAPPING_BYTES = 1 << 20;

}  // namespace

void prepareHeap() {
    // One heap for all threads: an arena of a worker's own keeps the free pages of the pictures it decoded.
    mallopt(M_ARENA_MAX, 1);
    // Setting the threshold also stops glibc from raising it each time a mapped block is freed.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
}

void trimHeap() {
    malloc_trim(0);
}

#else

void prepareHeap() {}
void trimHeap() {}

#endif

}  // namespace zumlet
