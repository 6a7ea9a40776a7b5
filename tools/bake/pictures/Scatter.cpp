/*
 * Works out where the copies of a scatter element go, using one Dice seeded from its attributes,
 * so the same attributes give the same copies. scatterCopies places the copies one by one, picks a
 * child for each, sorts them if asked, and last repeats them across the seams. Since all draws
 * come from one sequence, adding, removing or reordering a draw changes everything placed after
 * it.
 */
#include "bake/pictures/Scatter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/jobs/Dice.h"
#include "bake/jobs/Job.h"
#include "bake/jobs/Text.h"

namespace zumlet::bake {
namespace {

constexpr std::string_view PICK = "pick-";
constexpr std::array OPTIONS = {"count", "seed", "x",    "y",      "scale",  "rotate", "opacity",
                                "flip",  "even", "sort", "within", "wrap-x", "wrap-y"};

bool has(pugi::xml_node scatter, const char* option, std::string_view value) {
    return scatter.attribute(option).value() == value;
}

/// The value `share` of the way through an option that holds one number or two.
double along(pugi::xml_node scatter, const char* option, double fallback, double share) {
    const auto ends = toNumbers(scatter.attribute(option).value());
    if (ends.size() > 2) fail("{} takes one number or two", option);
    // A single number is both front and back, so the result is that number for any share. With "10
    // 20" a share of 0.25 gives 12.5.
    return ends.empty() ? fallback : std::lerp(ends.front(), ends.back(), share);
}

// Nearly every option takes its draw even when its attribute is absent, so setting "scale" or
// "opacity" leaves the other values alone. Each pick- attribute adds one draw, in the order of the
// attributes.
ScatteredCopy placeCopy(pugi::xml_node scatter, int index, int count, Dice& dice) {
    const bool isEven = has(scatter, "even", "yes");
    double across = 0;
    double down = 0;
    do {
        // An even scatter cuts the range into `count` equal strips and draws inside the copy's
        // own: index 2 of 4 with a fraction of 0.5 gives 0.625. A retry for the ellipse stays in
        // the same strip.
        across = isEven ? (index + dice.fraction()) / count : dice.fraction();
        down = dice.fraction();
    } while (has(scatter, "within", "ellipse") && std::hypot(across - 0.5, down - 0.5) > 0.5);

    ScatteredCopy copy;
    copy.x = along(scatter, "x", 0, across);
    copy.y = along(scatter, "y", 0, down);
    copy.scale = along(scatter, "scale", 1, dice.fraction());
    copy.rotation = along(scatter, "rotate", 0, dice.fraction());
    copy.opacity = along(scatter, "opacity", 1, dice.fraction());
    // The draw stands before the test of the option, or short-circuiting would skip it and shift
    // the draws that follow.
    copy.isFlipped = dice.fraction() < 0.5 && has(scatter, "flip", "yes");
    for (const auto attribute : scatter.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with(PICK)) continue;
        const auto choices = split(attribute.value());
        if (choices.empty()) fail("{} has nothing to pick from", name);
        copy.variables.emplace(name.substr(PICK.size()), dice.oneOf(choices));
    }
    return copy;
}

/// A copy's repeats follow it directly, so that copies overlap in the same order on both sides of the seam.
std::vector<ScatteredCopy> wrapped(std::vector<ScatteredCopy> copies, pugi::xml_attribute period,
                                   double ScatteredCopy::*axis) {
    if (!period) return copies;
    std::vector<ScatteredCopy> repeated;
    for (const auto& copy : copies) {
        // With x = 10 and a period of 100 the repeats lie at -90, 10 and 110.
        for (const int side : {-1, 0, 1}) repeated.emplace_back(copy).*axis += side * toNumber(period.value());
    }
    return repeated;
}

}  // namespace

// SVG applies the list from right to left: a copy is mirrored and scaled first, then rotated, then
// moved.
std::string ScatteredCopy::transform() const {
    return fmt::format("translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.4f} {:.4f})", x, y, rotation,
                       isFlipped ? -scale : scale, scale);
}

std::vector<ScatteredCopy> scatterCopies(pugi::xml_node scatter, std::size_t childCount) {
    if (!scatter.attribute("count")) fail("it needs a count");
    const int count = toInteger(scatter.attribute("count").value());
    Dice dice(toInteger(scatter.attribute("seed").as_string("0")));
    std::vector<ScatteredCopy> copies;
    for (int index = 0; index < count; ++index) {
        copies.push_back(placeCopy(scatter, index, count, dice));
        copies.back().child = dice.below(childCount);
    }
    // Sorting comes before wrapping, because afterwards it would tear a copy's repeats apart.
    // Being stable, it keeps copies with equal y in the order they were placed.
    if (has(scatter, "sort", "y")) std::ranges::stable_sort(copies, {}, &ScatteredCopy::y);
    copies = wrapped(std::move(copies), scatter.attribute("wrap-x"), &ScatteredCopy::x);
    // This pass works on the result of the one before, so a scatter that wraps both ways has nine
    // of each copy.
    return wrapped(std::move(copies), scatter.attribute("wrap-y"), &ScatteredCopy::y);
}

bool isScatterOption(std::string_view attribute) {
    return attribute.starts_with(PICK) || std::ranges::count(OPTIONS, attribute) > 0;
}

}  // namespace zumlet::bake
