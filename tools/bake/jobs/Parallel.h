#pragma once

#include <cstddef>
#include <functional>

namespace zumlet::bake {

/// Calls `step` for 0 to count - 1 on every core. If any calls throw, the lowest one's exception is rethrown at the
/// end, so the same fault is reported every time.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& step);

}  // namespace zumlet::bake
