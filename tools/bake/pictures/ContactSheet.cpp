/*
 * Draws sprite frames side by side on one labelled sheet and writes it as a PNG. The layout comes
 * first, because it fixes the size of the paper; borders and labels are then rasterized in one go
 * as an SVG, and the frames are blended over them in parallel. For a whole folder the same sprites
 * are finally packed into an atlas to report its size.
 */
#include "bake/pictures/ContactSheet.h"

#include <algorithm>

#include "bake/jobs/Files.h"
#include "bake/jobs/Parallel.h"
#include "bake/jobs/Text.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/ImageFiles.h"
#include "bake/pictures/Rasterizer.h"

namespace zumlet::bake {
namespace {

constexpr int PAGE_WIDTH = 1600;
constexpr int GAP = 6;
constexpr int LABEL_HEIGHT = 16;
constexpr int LETTER_WIDTH = 7;

// Points into the vector of sprites, which must outlive the page. The area is the picture alone,
// below the strip for the label.
struct Cell {
    const Sprite* sprite;
    int frame;
    std::string label;
    Area area;
};

struct Page {
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

/// Cells flow like words; an animation that does not fit on the current row starts a new one.
Page layOut(const std::vector<Sprite>& sprites, const PreviewOptions& options) {
    Page page;
    int x = GAP;
    int y = GAP;
    for (const auto& sprite : sprites) {
        const int frames = options.firstFrameOnly ? 1 : sprite.frameCount;
        const int width = std::max(rounded(sprite.width * options.zoom), 1);
        const int height = std::max(rounded(sprite.height * options.zoom), 1);
        const std::string title = fmt::format("{} {}x{}", sprite.name, sprite.width, sprite.height);
        const int titleWidth = static_cast<int>(title.size()) * LETTER_WIDTH;
        // The title's width is an estimate from its length, so that a long name over a narrow
        // sprite does not run into the next one.
        const int roomNeeded = std::max(frames * (width + GAP), titleWidth);
        for (int frame = 0; frame < frames; ++frame) {
            // The first frame asks for room for the whole animation, later ones for themselves
            // only, so an animation wider than the page still breaks across rows. At the left edge
            // nothing wraps, or a huge frame would never be placed.
            if (x > GAP && x + (frame == 0 ? roomNeeded : width) > PAGE_WIDTH) {
                x = GAP;
                // The page's height already lies below the tallest cell so far, so rows cannot
                // overlap.
                y = page.height;
            }
            page.cells.push_back({&sprite, frame, frame == 0 ? title : "", {x, y + LABEL_HEIGHT, width, height}});
            x += width + GAP;
            // A 40 pixel frame with a 20 letter title advances by 46, then by 140 - 46 = 94 for
            // the title and 6 for the gap.
            if (frame == frames - 1) x += std::max(titleWidth - frames * (width + GAP), 0) + GAP;
            page.width = std::max(page.width, x);
            page.height = std::max(page.height, y + LABEL_HEIGHT + height + GAP);
        }
    }
    return page;
}

Bitmap drawPaper(const Page& page, const std::string& background) {
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Comic Neue" font-weight="bold" )"
                    R"(font-size="13"><rect width="100%" height="100%" fill="{}"/>)",
                    background);
    for (const auto& [sprite, frame, label, area] : page.cells) {
        // The half pixel offset puts the one pixel line just outside the picture, where the frame
        // will not cover it.
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#777" opacity=".4"/>)",
                           area.x - 0.5, area.y - 0.5, area.width + 1, area.height + 1);
        svg += fmt::format(R"(<text x="{}" y="{}" stroke="#fff" stroke-width="2.5" paint-order="stroke">{}</text>)",
                           area.x, area.y - 4, label);
    }
    return rasterize(svg + "</svg>", page.width, page.height, page.width, page.height);
}

void drawOver(Bitmap& paper, const Bitmap& picture, const Area& area) {
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Nearest sampling stretches the picture to the area, which absorbs a size that
            // rounding made differ by a pixel.
            const Pixel top = picture.at(x * picture.width / area.width, y * picture.height / area.height);
            Pixel& under = paper.at(area.x + x, area.y + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                // Colours are premultiplied, so the top is added unscaled: 100 at alpha 128 over
                // 200 gives 100 + 200 * 127 / 255 = 199.
                under.*channel = std::uint8_t(std::min(255, top.*channel + under.*channel * (255 - top.a) / 255));
            }
        }
    }
}

}  // namespace

void previewSprites(const fs::path& source, const fs::path& partsFolder, const fs::path& output,
                    const PreviewOptions& options) {
    const bool isAtlas = fs::is_directory(source);
    auto sprites = readSprites(isAtlas ? filesIn(source, ".svg") : std::vector{source}, partsFolder);
    std::erase_if(sprites, [&](const Sprite& sprite) { return !sprite.name.starts_with(options.only); });
    if (sprites.empty()) fail("there is no sprite to show");

    const Page page = layOut(sprites, options);
    Bitmap paper = drawPaper(page, options.background);
    // Cells do not overlap, so each call writes its own pixels of the shared paper.
    parallelFor(page.cells.size(), [&](std::size_t index) {
        const Cell& cell = page.cells[index];
        drawOver(paper, cell.sprite->render(cell.frame, options.zoom / cell.sprite->resolution), cell.area);
    });
    writePng(output, paper);

    if (!isAtlas || !options.only.empty()) return;
    // The sheet is already written here, so it can be looked at even when buildAtlas throws
    // because the sprites do not fit.
    const Atlas atlas = buildAtlas(sprites);
    fmt::print("{} frames in {} x {}: {:.0f}% of the largest atlas\n", atlas.regions.size(), atlas.bitmap.width,
               atlas.bitmap.height, atlas.fullness * 100);
}

}  // namespace zumlet::bake
