/*
 * Cuts text into pieces and turns it into numbers. toNumber() is the strict parser beneath the
 * other conversions, so they all refuse trailing characters such as the "x" of "1x".
 */
#include "bake/jobs/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "bake/jobs/Job.h"

namespace zumlet::bake {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a separator the search gives npos, which becomes the text's end. "a;;b" split at
        // ";" gives "a" and "b".
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (const auto piece = trimmed(text.substr(0, end)); !piece.empty()) pieces.emplace_back(piece);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

double toNumber(std::string_view text) {
    std::string_view digits = trimmed(text);
    // from_chars accepts a minus sign but no plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // from_chars also reads "inf" and "nan", which isfinite() turns away.
    if (error != std::errc() || end != digits.end() || !std::isfinite(value)) fail("\"{}\" is not a number", text);
    return value;
}

int toInteger(std::string_view text) {
    const double value = toNumber(text);
    if (value != std::floor(value)) fail("\"{}\" is not a whole number", text);
    return rounded(value);
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& piece : split(text, " ,\t\r\n")) numbers.push_back(toNumber(piece));
    return numbers;
}

double toSeconds(std::string_view text) {
    text = trimmed(text);
    // "ms" must be tried first, since "500ms" ends with "s" as well. It gives 500 / 1000 = 0.5.
    if (text.ends_with("ms")) return toNumber(text.substr(0, text.size() - 2)) / 1000;
    if (text.ends_with('s')) text.remove_suffix(1);
    return toNumber(text);
}

int rounded(double value) {
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(value) < std::numeric_limits<int>::max() - 1)) fail("{} is out of range", value);
    // 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
    return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace zumlet::bake
