/*
 * Builds a sheet of sprite frames and the XML that describes it. Frames are rendered and trimmed
 * in parallel, equal pictures are merged, and the distinct ones are packed. Each frame then gets
 * its own named region, so frames that look alike share an area of the sheet but keep their own
 * untrimmed size. Name clashes and a sheet that is too full end the job with an exception.
 */
#include "bake/pictures/Atlas.h"

#include <algorithm>
#include <map>

#include "bake/jobs/Parallel.h"
#include "bake/jobs/Xml.h"
#include "bake/pictures/Packer.h"

namespace zumlet::bake {
namespace {

constexpr std::size_t SPRITES_BLAMED = 8;

// `sprite` points into the list given to buildAtlas(), which must stay in place meanwhile.
// `bitmap` is the trimmed picture, and is moved away if it is the first of its kind.
struct Frame {
    const Sprite* sprite;
    int number;
    Bitmap bitmap;
    Area untrimmed;
    /// Its place among the distinct pictures.
    std::size_t picture = 0;
};

void renderFrame(Frame& frame) {
    Bitmap whole = frame.sprite->render(frame.number);
    // Turning comes before trimming, so the offsets below are those of the turned picture.
    if (frame.sprite->turnsLeft) whole = whole.turnedLeft();
    // A tile keeps its full size, transparent edges included.
    const Area kept = frame.sprite->isTile ? Area{0, 0, whole.width, whole.height} : whole.visibleArea();
    frame.bitmap = whole.cut(kept);
    // The whole picture as seen from the trimmed corner: if a 64 x 64 frame's visible part starts
    // at (10, 4), this is {-10, -4, 64, 64}.
    frame.untrimmed = {-kept.x, -kept.y, whole.width, whole.height};
}

std::vector<Frame> renderFrames(const std::vector<Sprite>& sprites) {
    std::vector<Frame> frames;
    std::map<std::string, const Sprite*> owners;
    for (const auto& sprite : sprites) {
        for (int number = 0; number < sprite.frameCount; ++number) {
            // Names must be unique across all sprites, and this is settled before the costly
            // rendering starts.
            const auto [owner, isNew] = owners.emplace(sprite.frameName(number), &sprite);
            if (!isNew) fail("{}: {} is also in {}", sprite.fileName, owner->first, owner->second->fileName);
            frames.push_back({&sprite, number});
        }
    }
    // The list no longer grows here and each call changes only its own frame, so no lock is
    // needed.
    parallelFor(frames.size(), [&](std::size_t index) { renderFrame(frames[index]); });
    return frames;
}

[[noreturn]] void failAsTooFull(const std::map<std::string, double>& shares, double fullness) {
    std::vector<std::pair<std::string, double>> biggest(shares.begin(), shares.end());
    // The shares arrive in name order, and a stable sort keeps that order among equals, so the
    // message does not vary.
    std::ranges::stable_sort(biggest, std::greater(), &std::pair<std::string, double>::second);
    biggest.resize(std::min(biggest.size(), SPRITES_BLAMED));
    std::string list;
    for (const auto& [name, share] : biggest) list += fmt::format(" {} {:.0f}%", name, share * 100);
    fail("the sprites cannot be packed into {0} x {0}, of which they cover {1:.0f}%. The biggest:{2}", MAX_SHEET_SIDE,
         fullness * 100, list);
}

}  // namespace

Atlas buildAtlas(const std::vector<Sprite>& sprites) {
    Atlas atlas;
    std::vector<Frame> frames = renderFrames(sprites);
    std::vector<Bitmap> pictures;
    std::map<std::string, double> shares;
    for (auto& frame : frames) {
        // For a new picture the search ends at pictures.size(), which is just the index that
        // push_back gives it below. With three pictures so far, a fourth gets 3.
        frame.picture = std::ranges::find(pictures, frame.bitmap) - pictures.begin();
        if (frame.picture < pictures.size()) continue;
        // Only the first frame with a given picture is charged for it, since repeats take no more
        // room.
        shares[frame.sprite->name] += shareOfSheet(frame.bitmap);
        atlas.fullness += shareOfSheet(frame.bitmap);
        pictures.push_back(std::move(frame.bitmap));
    }

    auto sheet = pack(pictures);
    if (!sheet) failAsTooFull(shares, atlas.fullness);
    atlas.bitmap = std::move(sheet->bitmap);
    for (const auto& frame : frames) {
        // Opacity is read from `pictures`, as the frame's own bitmap may have been moved out.
        atlas.regions.push_back({frame.sprite->frameName(frame.number), sheet->areas[frame.picture], frame.untrimmed,
                                 frame.sprite->resolution, pictures[frame.picture].isOpaque()});
    }
    // Sorting waits until the areas are assigned, and unique names make the order definite.
    std::ranges::sort(atlas.regions, {}, &Atlas::Region::name);
    return atlas;
}

pugi::xml_document Atlas::descriptor(const std::string& imagePath) const {
    pugi::xml_document document;
    auto root = document.append_child("TextureAtlas");
    setAttribute(root, "imagePath", imagePath);
    for (const auto& region : regions) {
        auto element = root.append_child("SubTexture");
        setAttribute(element, "name", region.name);
        element.append_attribute("x") = region.area.x;
        element.append_attribute("y") = region.area.y;
        element.append_attribute("width") = region.area.width;
        element.append_attribute("height") = region.area.height;
        // Equal sizes mean that nothing was trimmed, so the frame attributes are left out.
        // Resolution and opacity are likewise written only when they differ from 1 and false.
        if (region.frame.width != region.area.width || region.frame.height != region.area.height) {
            element.append_attribute("frameX") = region.frame.x;
            element.append_attribute("frameY") = region.frame.y;
            element.append_attribute("frameWidth") = region.frame.width;
            element.append_attribute("frameHeight") = region.frame.height;
        }
        if (region.resolution != 1) setAttribute(element, "resolution", fmt::to_string(region.resolution));
        if (region.isOpaque) element.append_attribute("opaque") = true;
    }
    return document;
}

}  // namespace zumlet::bake
