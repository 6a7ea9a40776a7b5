/*
 * Packs pictures into the smallest sheet found by trying several widths and two heuristics. Sizes
 * are rounded up to blocks, the packing is done in blocks, and pack turns the result back into
 * pixels. Cells keep the order of the pictures throughout, which is how areas are matched to them.
 */
#include "bake/pictures/Packer.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace zumlet::bake {
namespace {

/// Pictures are packed in whole blocks of the compressed texture, so that no two of them share a block's colours.
constexpr int BLOCK = 4;
constexpr int MAX_BLOCKS = MAX_SHEET_SIDE / BLOCK;
constexpr int WIDTH_STEP = 8;
constexpr int PADDING = 1;

/// A picture that spans the sheet has no neighbour on that axis.
int paddingFor(int size) {
    return size + 2 * PADDING > MAX_SHEET_SIDE ? 0 : PADDING;
}

int blocksFor(int size) {
    // 10 pixels need (10 + 2 + 3) / 4 = 3 blocks.
    return (size + 2 * paddingFor(size) + BLOCK - 1) / BLOCK;
}

struct Layout {
    std::vector<stbrp_rect> cells;
    int columns = 1;
    int rows = 1;

    int area() const { return columns * rows; }
};

// Takes the cells by value, as packing writes positions into them and each attempt needs fresh
// ones.
std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int columns, int heuristic) {
    stbrp_context context;
    // With a node for every column, the packer works at full precision.
    std::vector<stbrp_node> nodes(columns);
    stbrp_init_target(&context, columns, MAX_BLOCKS, nodes.data(), columns);
    // Must follow stbrp_init_target, which resets the heuristic.
    stbrp_setup_heuristic(&context, heuristic);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;
    Layout layout{std::move(cells)};
    // Measures what is really used, which may be narrower than the width tried. Without cells the
    // layout stays at one block.
    for (const auto& cell : layout.cells) {
        layout.columns = std::max(layout.columns, cell.x + cell.w);
        layout.rows = std::max(layout.rows, cell.y + cell.h);
    }
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<Bitmap>& pictures) {
    std::vector<stbrp_rect> cells;
    for (const auto& picture : pictures)
        cells.push_back({.w = blocksFor(picture.width), .h = blocksFor(picture.height)});
    std::optional<Layout> best;
    for (int columns = MAX_BLOCKS; columns > 0; columns -= WIDTH_STEP) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            auto layout = layOut(cells, columns, heuristic);
            // On a tie the earlier layout stays, which came from the wider attempt.
            if (layout && (!best || layout->area() < best->area())) best = std::move(layout);
        }
    }
    return best;
}

}  // namespace

std::optional<Sheet> pack(const std::vector<Bitmap>& pictures) {
    const auto layout = smallestLayout(pictures);
    if (!layout) return std::nullopt;
    Sheet sheet{Bitmap(layout->columns * BLOCK, layout->rows * BLOCK)};
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Bitmap& picture = pictures[index];
        const stbrp_rect& cell = layout->cells[index];
        const int left = paddingFor(picture.width);
        const int top = paddingFor(picture.height);
        // Starting the cut at a negative offset repeats the picture's edge pixels through the
        // padding and up to the block's end: 9 pixels in a cell of 12 get one on the left and two
        // on the right.
        sheet.bitmap.paste(picture.cut({-left, -top, cell.w * BLOCK, cell.h * BLOCK}), cell.x * BLOCK, cell.y * BLOCK);
        // The area leaves out the padding.
        sheet.areas.push_back({cell.x * BLOCK + left, cell.y * BLOCK + top, picture.width, picture.height});
    }
    return sheet;
}

double shareOfSheet(const Bitmap& picture) {
    // Counts whole blocks with padding, but not the gaps between cells.
    return double(blocksFor(picture.width) * blocksFor(picture.height)) / (MAX_BLOCKS * MAX_BLOCKS);
}

}  // namespace zumlet::bake
