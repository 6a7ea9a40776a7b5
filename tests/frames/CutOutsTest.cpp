#include <gtest/gtest.h>

#include <array>
#include <optional>

#include <fmt/core.h>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/testhost/OffscreenContext.h"

namespace zumlet {
namespace {

constexpr PixelSize WINDOW{100, 100};
constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;
constexpr Color GREEN = 0x00FF00;

struct Scene {
    Rect under;  ///< Drawn first,
    Rect over;   ///< and then this one, opaque, which hides most of it.
};

/// The edges fall on whole pixels, on centres, a hair to either side of them and in between, each edge of the one
/// drawn first in the pixel before or after the other's.
std::vector<Scene> scenes() {
    constexpr std::array<double, 8> PLACES{0, 1.0 / 16, 0.25, 0.5 - 1.0 / 128, 0.5, 0.5 + 1.0 / 128, 0.75, 15.0 / 16};
    std::vector<Scene> all;
    for (std::size_t i = 0; i < PLACES.size() * PLACES.size(); ++i) {
        const auto at = [&](std::size_t index) { return PLACES[index % PLACES.size()]; };
        const std::size_t first = i % PLACES.size();
        const std::size_t second = i / PLACES.size();
        const double overLeft = 30 + at(first), overRight = 70 + at(second);
        const double overTop = 30 + at(first + 1), overBottom = 70 + at(second);
        const double underLeft = 29 + at(second), underRight = 71 + at(first);
        const double underTop = 29 + at(second + 3), underBottom = 71 + at(first + 5);
        all.push_back({{underLeft, underTop, underRight - underLeft, underBottom - underTop},
                       {overLeft, overTop, overRight - overLeft, overBottom - overTop}});
    }
    return all;
}

class CutOuts : public testing::Test {
protected:
    enum class Where { Window, Layer, FaintLayer };

    /// The rectangles in order, in the window or in a layer. Over a layer, a green backdrop fills the window, and
    /// what the layer shows opaque hides it; a faint layer hides nothing, and shows each of its pixels a little darker.
    Screenshot draw(std::initializer_list<std::pair<Rect, Color>> rectangles, Where where) {
        static const Filter SAME = PixelateFilter{1};
        list.begin({0, 0, static_cast<double>(WINDOW.width), static_cast<double>(WINDOW.height)}, 1);
        if (where == Where::Layer) list.addRectangle(list.viewport(), {}, GREEN);
        if (where != Where::Window) list.beginLayer(SAME);
        for (const auto& [area, color] : rectangles) list.addRectangle(area, {}, color);
        if (where != Where::Window) list.endLayer(where == Where::Layer ? 1 : 0.99, BlendMode::Normal);
        renderer.draw(list, WINDOW);
        return context.read(0, 0, WINDOW);
    }

    OffscreenContext context{WINDOW};
    Renderer renderer;
    DrawList list;
};

/// What an opaque rectangle hides of a rectangle drawn before it is left out, and so is what a layer shows opaque of
/// what lies under it. The picture must be what drawing both whole gives, whatever the renderer's rule for a pixel that
/// an edge crosses, and whatever its sub-pixel precision.
TEST_F(CutOuts, LeaveNoSeamWhereverTheEdgesFall) {
    for (const bool inLayer : {false, true}) {
        const Where alone = inLayer ? Where::FaintLayer : Where::Window;
        const std::uint32_t around = inLayer ? GREEN : 0;
        int scene = 0;
        for (const auto& [under, over] : scenes()) {
            SCOPED_TRACE(testing::Message()
                         << (inLayer ? "in a layer, " : "in the window, ") << "scene " << scene++ << ": under "
                         << under.x << "," << under.y << " to " << under.right() << "," << under.bottom() << ", over "
                         << over.x << "," << over.y << " to " << over.right() << "," << over.bottom());
            const Screenshot red = draw({{under, RED}}, alone);
            const Screenshot blue = draw({{over, BLUE}}, alone);
            const Screenshot both = draw({{under, RED}, {over, BLUE}}, inLayer ? Where::Layer : Where::Window);
            int wrong = 0;
            std::string first;
            for (int y = 0; y < WINDOW.height; ++y) {
                for (int x = 0; x < WINDOW.width; ++x) {
                    const std::uint32_t expected = blue.at(x, y) != 0 ? BLUE : red.at(x, y) != 0 ? RED : around;
                    if (both.at(x, y) == expected) continue;
                    if (wrong++ == 0) first = fmt::format("{},{} is {:06x}, not {:06x}", x, y, both.at(x, y), expected);
                }
            }
            EXPECT_EQ(wrong, 0) << "pixels wrong; the first: " << first;
        }
    }
}

}  // namespace
}  // namespace zumlet
