/*
 * Blends and adds SVG attribute values given as text. Two colours are mixed channel by channel;
 * other values are split into numbers and the text between them, combined number by number and put
 * together again in the shape of the first. Values without numbers cannot be combined, so one of
 * the two is returned whole.
 */
#include "bake/pictures/Interpolation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "bake/jobs/Job.h"
#include "bake/jobs/Text.h"

namespace zumlet::bake {
namespace {

using Colour = std::array<int, 3>;

std::optional<Colour> colourOf(const std::string& text) {
    const bool isShort = text.size() == 4;
    if (!text.starts_with('#') || (!isShort && text.size() != 7)) return std::nullopt;
    int bits = 0;
    // All digits must be read, so "#12x" is no colour.
    if (std::from_chars(&text[1], &text[text.size()], bits, 16).ptr != &text[text.size()]) return std::nullopt;
    // Multiplying by 17 doubles a hex digit: "#f80" becomes 255, 136, 0.
    if (isShort) return Colour{(bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17};
    return Colour{bits >> 16, bits >> 8 & 255, bits & 255};
}

/// A value taken apart: each number with the text before it, then the text after the last.
struct Pattern {
    struct Number {
        std::string before;
        std::string text;
        double value;
    };
    std::vector<Number> numbers;
    std::string tail;
    /// The value with its numbers blanked and its separators dropped.
    std::string form;
};

Pattern patternOf(const std::string& text) {
    Pattern pattern;
    // Colours and references may contain digits, but count as having no numbers.
    if (text.starts_with('#') || text.starts_with("url(")) return pattern;
    const char* end = text.data() + text.size();
    for (const char* place = text.data(); place != end;) {
        double value = 0;
        const auto parsed = std::from_chars(place, end, value);
        // from_chars also reads "inf" and "nan", so a number must not start with a letter.
        if (parsed.ec == std::errc() && !std::isalpha(static_cast<unsigned char>(*place))) {
            pattern.numbers.push_back({std::exchange(pattern.tail, ""), {place, parsed.ptr}, value});
            pattern.form += '0';
            place = parsed.ptr;
            continue;
        }
        // "M10,20", "M10 20" and "M10-20" all have the form "M00", so they can be blended with
        // each other.
        if (!std::isspace(static_cast<unsigned char>(*place)) && *place != ',' && *place != '+') pattern.form += *place;
        // from_chars takes no leading plus, so the sign becomes a space that still separates.
        pattern.tail += *place == '+' ? ' ' : *place;
        ++place;
    }
    return pattern;
}

std::optional<std::string> weightedSum(const std::string& first, double firstWeight, const std::string& second,
                                       double secondWeight) {
    const Pattern left = patternOf(first);
    const Pattern right = patternOf(second);
    if (left.numbers.empty() || right.numbers.empty()) return std::nullopt;
    if (left.form != right.form) fail("\"{}\" and \"{}\" do not have the same form", first, second);
    std::string result;
    // Each number leaves a 0 in the form, so equal forms have equally many numbers and the index
    // fits both.
    for (std::size_t index = 0; index < left.numbers.size(); ++index) {
        const auto& number = left.numbers[index];
        const double value = number.value * firstWeight + right.numbers[index].value * secondWeight;
        // In "10-20" the minus sign separates the numbers. If the second becomes 5, a space is
        // needed, or the result would read "105".
        result += index > 0 && number.before.empty() ? " " : number.before;
        // A number that does not change keeps its spelling: an arc's two flags may be written "01".
        result += std::abs(value - number.value) < 1e-9 ? number.text : fmt::format("{:.4f}", value);
    }
    return result + left.tail;
}

}  // namespace

std::string interpolate(const std::string& from, const std::string& to, double share) {
    const auto first = colourOf(from);
    const auto second = colourOf(to);
    if (first && second) {
        // From "#000" to "#fff", a share of 0.2 gives 51 per channel, which is "#333333".
        const auto channel = [&](int index) { return rounded(std::lerp((*first)[index], (*second)[index], share)); };
        return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
    }
    return weightedSum(from, 1 - share, to, share).value_or(share < 0.5 ? from : to);
}

std::string sum(const std::string& first, const std::string& second) {
    // Colours have no numbers here, so the second replaces the first instead of being added.
    return weightedSum(first, 1, second, 1).value_or(second);
}

}  // namespace zumlet::bake
