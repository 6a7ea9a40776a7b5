#pragma once

// Tuning for glibc's allocator, which also serves the textures of a software renderer. Elsewhere both do nothing.

namespace zumlet {

/// Has the heap grow in huge pages. Touching a fresh atlas 4 KiB at a time takes longer than decoding it, above all in
/// a virtual machine. To be called before there is a second thread.
void prepareHeap();

/// Gives the heap's free pages back to the system.
void trimHeap();

}  // namespace zumlet
