/*
 * Converts numbers to dotted text and strict text to numbers.
 */
#include "game/util/Numbers.h"

#include <charconv>

namespace zumlet {

std::string Numbers::addDots(int n) {
    constexpr int GROUP = 3;
    std::string text = std::to_string(n);
    const int firstDigit = n < 0 ? 1 : 0;
    // For 1234567 dots go in at 4, then 1. For -123 the start, 1, is not past the sign, so none
    // does.
    for (auto at = std::ssize(text) - GROUP; at > firstDigit; at -= GROUP) text.insert(at, 1, '.');
    return text;
}

std::optional<double> Numbers::parse(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", hence the finite check.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace zumlet
