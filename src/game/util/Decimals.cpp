/*
 * Crops a number by cutting its shortest decimal text, then parsing what is left.
 */
#include "game/util/Decimals.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include "game/util/Numbers.h"

namespace zumlet {

double Decimals::cropDigits(double x, int digits) {
    if (digits <= 0) return std::trunc(x);
    char buffer[400];  // No double is longer, written out in full.
    const std::string_view text(buffer, std::to_chars(buffer, std::end(buffer), x, std::chars_format::fixed).ptr);
    const auto point = text.find('.');
    if (point == std::string_view::npos) return x;
    // Cropping 0.29 to one digit finds the point at 1 and parses three characters, "0.2".
    return Numbers::parse(text.substr(0, point + 1 + digits)).value_or(x);
}

}  // namespace zumlet
