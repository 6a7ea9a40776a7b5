/*
 * Folds each colour adjustment into one matrix by rewriting its rows, and bounds how far a filter
 * draws past its picture. `reachOf` picks a `reach` overload by the variant's held type, so a new
 * kind of `Filter` needs one to compile.
 */
#include "engine/gfx/Filter.h"

#include <algorithm>
#include <cmath>

namespace zumlet {
namespace {

constexpr std::array<double, 3> LUMINANCE{0.299, 0.587, 0.114};
constexpr std::size_t OFFSET = 3;
constexpr double MID_GREY = 0.5;
constexpr double BLUR_REACH = 4;

double reach(const ColorMatrixFilter&) {
    return 0;
}
double reach(const ScanlineFilter&) {
    return 0;
}
double reach(const PixelateFilter& filter) {
    return filter.cellSize;
}
double reach(const BlurFilter& filter) {
    return filter.blur * BLUR_REACH;
}
double reach(const GlowFilter& filter) {
    return filter.blur * BLUR_REACH;
}
double reach(const DropShadowFilter& filter) {
    // The angle is left out, so the bound holds in every direction.
    return filter.blur * BLUR_REACH + std::abs(filter.distance);
}
double reach(const DisplacementMapFilter& filter) {
    return std::max(std::abs(filter.scaleX), std::abs(filter.scaleY)) / 2;
}

}  // namespace

void ColorMatrixFilter::adjustSaturation(double amount) {
    // Includes the offset column, so earlier offsets are greyed too.
    for (std::size_t column = 0; column <= OFFSET; ++column) {
        double grey = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) grey += LUMINANCE[row] * rows[row][column];
        for (auto& row : rows) row[column] = grey + (row[column] - grey) * (1 + amount);
    }
}

void ColorMatrixFilter::adjustContrast(double amount) {
    for (auto& row : rows) {
        for (double& weight : row) weight *= 1 + amount;
        // Keeps 0.5 fixed: at amount 1 it doubles to 1, less 0.5.
        row[OFFSET] -= MID_GREY * amount;
    }
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    for (auto& row : rows) row[OFFSET] += amount;
}

ColorMatrixFilter ColorMatrixFilter::faded(double level) {
    ColorMatrixFilter colours;
    colours.adjustSaturation(level);
    // The level is negative, so this raises contrast: at -1, white goes 1, 1.5, then 0.5.
    colours.adjustContrast(-level);
    colours.adjustBrightness(level);
    return colours;
}

double reachOf(const Filter& filter) {
    return std::max(0.0, std::visit([](const auto& kind) { return reach(kind); }, filter));
}

}  // namespace zumlet
