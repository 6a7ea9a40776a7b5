#include "Fuzzing.h"
#include "engine/display/TextureAtlas.h"
#include "engine/gfx/DrawList.h"

namespace zumlet {

// Every region is cut from a picture and batched, whole and in part.
void fuzz(std::string_view input) {
    const auto descriptor = AtlasDescriptor::parse(input);
    if (!descriptor) return;
    const TextureAtlas atlas(Texture(Bitmap{.width = 256, .height = 128}, 1, [] { return Bitmap{}; }), *descriptor);
    DrawList list;
    list.begin({0, 0, 1280, 720}, 1);
    for (const Texture& texture : atlas.textures("")) {
        list.addTexture(texture, {});
        list.addTexturePart(texture, {2, 2, texture.width() / 3, texture.height() / 3}, {9, 9, 300, 80}, {}, 0xFFFFFF);
    }
}

}  // namespace zumlet
