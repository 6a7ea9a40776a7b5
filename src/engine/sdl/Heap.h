#pragma once

// Tuning for glibc's allocator, which also serves the textures of a software renderer. Elsewhere both do nothing.

namespace zumlet {

/// Has large blocks go back to the system as soon as they are freed. To be called before there is a second thread.
void prepareHeap();

/// Gives the heap's free pages back to the system.
void trimHeap();

}  // namespace zumlet
