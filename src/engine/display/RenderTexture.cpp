#include "engine/display/RenderTexture.h"

#include <cmath>

#include "engine/runtime/Convert.h"

namespace zumlet {

Texture renderTexture(std::unique_ptr<Node> content, double width, double height) {
    // Sharp in a window of twice the stage's size, and still clean when halved.
    constexpr double PIXELS_PER_UNIT = 2;
    const PixelSize size{truncate(std::ceil(width * PIXELS_PER_UNIT)), truncate(std::ceil(height * PIXELS_PER_UNIT))};
    if (size.width <= 0 || size.height <= 0) return {};
    return Texture::painted(size, PIXELS_PER_UNIT, [size, node = std::shared_ptr(std::move(content))](DrawList& list) {
        list.begin({0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}, PIXELS_PER_UNIT);
        node->draw(list, {.transform = {.a = PIXELS_PER_UNIT, .d = PIXELS_PER_UNIT}});
    });
}

}  // namespace zumlet
