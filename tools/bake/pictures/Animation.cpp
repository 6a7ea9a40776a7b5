/*
 * Works out SVG animations at one moment and writes the results into the drawing as plain
 * attributes. For each animation element, its timing gives a progress from 0 to 1 through the
 * current run, which selects a pair of key values to blend. The result goes straight into the
 * parent's attribute, so a later animation of the same attribute starts from what an earlier one
 * left. The animation elements are removed only when all have been applied.
 */
#include "bake/pictures/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "bake/jobs/Text.h"
#include "bake/jobs/Xml.h"
#include "bake/pictures/Interpolation.h"

namespace zumlet::bake {
namespace {

/// Keeps a frame that falls exactly on a key from landing just before it.
constexpr double NUDGE = 1e-9;

/// How far the animation is through its current run, or nothing before it begins.
std::optional<double> progressOf(pugi::xml_node animation, double time, double defaultDuration) {
    const auto dur = animation.attribute("dur");
    const double duration = dur ? toSeconds(dur.value()) : defaultDuration;
    if (duration <= 0) fail("dur must be above 0");
    // With a begin of 1s and a dur of 2s, time 4 gives (4 - 1) / 2 = 1.5 runs, which is a progress
    // of 0.5.
    const double runs = (time - toSeconds(animation.attribute("begin").as_string("0"))) / duration + NUDGE;
    if (runs < 0) return std::nullopt;

    const std::string_view repeatCount = animation.attribute("repeatCount").as_string("1");
    const double limit = repeatCount == "indefinite" ? std::numeric_limits<double>::infinity() : toNumber(repeatCount);
    if (runs < limit) return runs - std::floor(runs);
    // Once its runs are over, an animation holds the point where it stopped: a repeatCount of 2
    // gives 2 - 2 + 1 = 1, the end, and 2.5 gives 2.5 - 3 + 1 = 0.5.
    return limit - std::ceil(limit) + 1;
}

std::vector<std::string> valuesOf(pugi::xml_node animation, const std::string& base) {
    // A `values` list wins over `from` and `to`.
    if (auto values = split(animation.attribute("values").value(), ";"); !values.empty()) return values;
    const auto to = animation.attribute("to");
    if (!to) fail("it needs values, or from and to");
    const std::string from = animation.attribute("from").as_string(base.c_str());
    // With nothing to start from, the single value holds for the whole run.
    if (from.empty()) return {to.value()};
    return {from, to.value()};
}

std::vector<double> keyTimesOf(pugi::xml_node animation, std::size_t count, bool isDiscrete) {
    std::vector<double> times;
    for (const auto& time : split(animation.attribute("keyTimes").value(), ";")) times.push_back(toNumber(time));
    if (times.empty()) {
        // Blended values need the last key at 1, so three get 0, 0.5 and 1. Discrete ones each
        // need an equal span, so three get 0, 1/3 and 2/3.
        const auto steps = static_cast<double>(isDiscrete ? count : count - 1);
        for (double step = 0; times.size() < count; ++step) times.push_back(step / steps);
    }
    if (times.size() != count) fail("it has {} keyTimes for {} values", times.size(), count);
    // valueAt() relies on both rules: the first key at 0 means there is always a key at or before
    // the progress.
    if (times[0] != 0 || !std::ranges::is_sorted(times)) fail("keyTimes must rise from 0");
    return times;
}

double easeInAndOut(double share) {
    // Stands in for each "spline" animation's own curve, as keySplines is not read. It is flat at
    // both ends: 0.25 gives 0.15625 and 0.5 stays 0.5.
    return share * share * (3 - 2 * share);
}

std::string valueAt(pugi::xml_node animation, const std::vector<std::string>& values, double progress) {
    if (values.size() == 1) return values[0];
    const std::string_view mode = animation.attribute("calcMode").as_string("linear");
    const auto times = keyTimesOf(animation, values.size(), mode == "discrete");
    // The last key at or before the progress: with keys 0, 0.5 and 1, a progress of 0.5 gives key
    // 1. Among equal keys it takes the last, so the next key is strictly later and the division
    // below is never by zero.
    const std::size_t key = std::ranges::upper_bound(times, progress) - times.begin() - 1;
    if (mode == "discrete" || key + 1 == values.size()) return values[key];
    const double share = (progress - times[key]) / (times[key + 1] - times[key]);
    return interpolate(values[key], values[key + 1], mode == "spline" ? easeInAndOut(share) : share);
}

void applyAnimation(pugi::xml_node animation, const char* attribute, bool isTransform, double progress) {
    const std::string base = animation.parent().attribute(attribute).value();
    const bool adds = animation.attribute("additive").value() == std::string_view("sum");
    // A transform gets no base to start from, because the parent's whole transform list cannot be
    // blended with the bare numbers in `to`.
    std::string value = valueAt(animation, valuesOf(animation, isTransform ? "" : base), progress);
    if (isTransform) {
        value = fmt::format("{}({})", animation.attribute("type").as_string("translate"), value);
        // Placed after the base, the new transform acts inside the parent's own one. Without "sum"
        // it replaces the parent's.
        if (adds && !base.empty()) value = base + " " + value;
    } else if (adds) {
        value = sum(base, value);
    }
    setAttribute(animation.parent(), attribute, value);
}

}  // namespace

void freezeAnimations(pugi::xml_node root, double time, double defaultDuration) {
    std::vector<pugi::xml_node> animations;
    for (const auto element : elementsOf(root)) {
        const std::string_view name = element.name();
        if (name == "animateMotion" || name == "set") fail("<{}> is not supported", name);
        const bool isTransform = name == "animateTransform";
        if (!isTransform && name != "animate") continue;
        const char* attribute = element.attribute("attributeName").as_string(isTransform ? "transform" : "");
        within(fmt::format("<{}> of {}", name, attribute), [&] {
            if (*attribute == '\0') fail("it needs an attributeName");
            if (const auto progress = progressOf(element, time, defaultDuration)) {
                applyAnimation(element, attribute, isTransform, *progress);
            }
        });
        // An animation that has not begun leaves its parent unchanged but is removed all the same.
        animations.push_back(element);
    }
    // Going backwards removes nested elements before those that hold them, so no handle is used
    // after its node has gone.
    std::for_each(animations.rbegin(), animations.rend(),
                  [](pugi::xml_node node) { node.parent().remove_child(node); });
}

}  // namespace zumlet::bake
