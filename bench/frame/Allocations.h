#pragma once

#include <cstddef>

namespace zumlet {

/// How often this thread has called `operator new`. Linking this replaces the program's own.
std::size_t allocationCount();

}  // namespace zumlet
