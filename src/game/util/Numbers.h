#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Convert.h"

namespace zumlet {

struct Numbers {
    /// 1234567 as "1.234.567".
    static std::string addDots(int n);

    /// The remainder by two, with the sign of `n`: 0 when it is even.
    static constexpr int isEven(int n) { return n % 2; }

    /// For counters that come from storage and may already stand at the end of their range.
    static constexpr int saturatingAdd(int a, int b) { return truncate(static_cast<double>(a) + b); }

    /// Nothing unless the whole text is one finite number.
    static std::optional<double> parse(std::string_view text);
};

}  // namespace zumlet
