/*
 * Reads source files into sprites and renders their frames. blankSprite builds a new svg root from
 * the merged attributes and reads the options; readSprite then lets the Expander copy in the
 * content, while readSpriteOptions stops before that step. Sprite::render freezes a copy of the
 * drawing at one moment and passes it as text to rasterize. withIncludedFiles separately follows
 * include elements to list every file that the sprites may depend on.
 */
#include "bake/pictures/Sprite.h"

#include <set>
#include <sstream>

#include "bake/jobs/Text.h"
#include "bake/jobs/Xml.h"
#include "bake/pictures/Animation.h"
#include "bake/pictures/Expander.h"
#include "bake/pictures/Rasterizer.h"

namespace zumlet::bake {
namespace {

constexpr double MAX_SIDE = 8192;

// A missing option counts as "no". Any word other than the two allowed is an error, so a
// misspelling is not taken for "no".
bool isOn(pugi::xml_node root, const char* option, std::string_view word) {
    const std::string_view value = root.attribute(option).as_string("no");
    if (value != word && value != "no") fail("{} must be \"{}\" or \"no\"", option, word);
    return value == word;
}

void readSize(Sprite& sprite, pugi::xml_node root) {
    const auto box = toNumbers(root.attribute("viewBox").value());
    if (!box.empty() && box.size() != 4) fail("a viewBox takes four numbers");
    const auto side = [&](const char* name, std::size_t indexInBox) {
        if (!root.attribute(name) && box.empty()) fail("it needs a {}", name);
        // An explicit width or height wins over the viewBox, whose third and fourth numbers are
        // the size: "0 0 64 32" alone gives 64 by 32.
        const double size = root.attribute(name) ? toNumber(root.attribute(name).value()) : box[indexInBox];
        if (size < 1 || size > MAX_SIDE) fail("its {} must be from 1 to {}", name, MAX_SIDE);
        // The size is written back, so the drawing always states the width and height that render
        // passes to rasterize.
        setAttribute(root, name, fmt::to_string(size));
        return size;
    };
    sprite.width = side("width", 2);
    sprite.height = side("height", 3);
    sprite.resolution = toNumber(root.attribute("resolution").as_string("1"));
    if (sprite.resolution <= 0) fail("resolution must be above 0");
}

void readOptions(Sprite& sprite, pugi::xml_node root) {
    readSize(sprite, root);
    // The attribute's presence decides, not its value: frames="1" still makes an animation, whose
    // only frame gets a number in its name.
    sprite.isAnimated = !root.attribute("frames").empty();
    sprite.frameCount = toInteger(root.attribute("frames").as_string("1"));
    if (sprite.frameCount < 1) fail("frames must be 1 or more");
    sprite.duration = toSeconds(root.attribute("dur").as_string("1s"));
    sprite.playsOnce = isOn(root, "once", "yes");
    sprite.turnsLeft = isOn(root, "turn", "left");
    sprite.isTile = isOn(root, "tile", "yes");
}

/// The file's <sprite> elements, or one empty node when it has none.
std::vector<pugi::xml_node> spriteElementsOf(pugi::xml_node fileRoot) {
    const auto elements = fileRoot.children("sprite");
    // The empty node has no attributes or children, so a file without <sprite> elements goes
    // through the same code and becomes one sprite made from its root.
    if (elements.empty()) return {pugi::xml_node()};
    return {elements.begin(), elements.end()};
}

Sprite blankSprite(const fs::path& file, pugi::xml_node fileRoot, pugi::xml_node element) {
    Sprite sprite;
    auto root = sprite.drawing.append_child("svg");
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    // The order matters: the file's attributes are the defaults, and the element's own come second
    // to replace them.
    for (const auto source : {fileRoot, element}) {
        for (const auto attribute : source.attributes()) setAttribute(root, attribute.name(), attribute.value());
    }
    // Collected before the loop below changes the attributes, so every substitution starts from
    // the values as written.
    const Variables variables = variablesOf(root);
    for (auto attribute : root.attributes()) attribute.set_value(substitute(attribute.value(), variables).c_str());

    sprite.fileName = file.filename();
    sprite.name = root.attribute("name").as_string(file.stem().c_str());
    within(sprite.name, [&] { readOptions(sprite, root); });
    return sprite;
}

Sprite readSprite(const fs::path& file, pugi::xml_node fileRoot, pugi::xml_node element, const fs::path& partsFolder) {
    Sprite sprite = blankSprite(file, fileRoot, element);
    const auto root = sprite.drawing.document_element();
    // The root's var- attributes have been substituted by now, so the scope holds finished values.
    const Expander::Scope scope{variablesOf(root), file};
    Expander expander(partsFolder, split(root.attribute("pose").value()));
    within(sprite.name, [&] {
        // What the sprites of a file share goes in first, and so is painted beneath the sprite's
        // own content.
        expander.copyChildren(fileRoot, root, scope);
        expander.copyChildren(element, root, scope);
    });
    return sprite;
}

void addWithIncludes(const fs::path& file, const fs::path& partsFolder, std::set<fs::path>& found) {
    pugi::xml_document document;
    // A file already in the set ends the recursion, which keeps files that include each other from
    // looping. Normalising the path lets "a/../b.svg" and "b.svg" count as one. An unreadable file
    // stays in the set, but nothing is followed from it.
    if (!found.insert(file.lexically_normal()).second || !document.load_file(file.c_str())) return;
    for (const auto element : elementsOf(document)) {
        if (element.name() != std::string_view("include")) continue;
        const std::string href = element.attribute("href").value();
        const std::size_t variable = href.find("${");
        // Both folders are searched even if the first has a match, so the list may hold more than
        // is used. For "trees/${kind}.svg" it takes each .svg file below "trees"; for
        // "tree-${kind}.svg" it takes those below the folder itself.
        for (const auto& folder : {file.parent_path(), partsFolder}) {
            if (fs::is_regular_file(folder / href)) addWithIncludes(folder / href, partsFolder, found);
            // A name with a variable in it may stand for any file under the folder that it starts with.
            const fs::path start = (folder / href.substr(0, variable)).parent_path();
            if (variable == std::string::npos || !fs::is_directory(start)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(start)) {
                if (entry.path().extension() == ".svg") addWithIncludes(entry.path(), partsFolder, found);
            }
        }
    }
}

}  // namespace

std::string Sprite::frameName(int frame) const {
    return isAnimated ? fmt::format("{}{:04}", name, frame) : name;
}

Bitmap Sprite::render(int frame, double zoom) const {
    return within(fileName + ": " + frameName(frame), [&] {
        // An animation that plays once ends exactly on its duration: 5 frames over 1 second fall
        // at 0, 0.25, 0.5, 0.75 and 1. A loop leaves the end out, as it is the start again: 4
        // frames fall at 0, 0.25, 0.5 and 0.75. The lower limit of 1 avoids dividing by zero for a
        // single frame.
        const int steps = playsOnce ? std::max(frameCount - 1, 1) : frameCount;
        pugi::xml_document still;
        // Freezing changes the document, so it works on a deep copy and the sprite can render
        // other frames later.
        still.reset(drawing);
        freezeAnimations(still, duration * frame / steps, duration);
        std::ostringstream text;
        still.save(text, "", pugi::format_raw);
        // A small zoom may round a side down to 0, so at least one pixel is kept.
        const auto pixels = [&](double size) { return std::max(rounded(size * resolution * zoom), 1); };
        return rasterize(text.str(), width, height, pixels(width), pixels(height));
    });
}

std::vector<Sprite> readSprites(const std::vector<fs::path>& files, const fs::path& partsFolder) {
    std::vector<Sprite> sprites;
    for (const auto& file : files) {
        const auto document = readXml(file);
        const auto root = document.document_element();
        within(file.filename(), [&] {
            for (const auto element : spriteElementsOf(root)) {
                sprites.push_back(readSprite(file, root, element, partsFolder));
            }
        });
    }
    return sprites;
}

// Sprites read before an error are still returned, so the result may be empty or cover only the
// first part of the file.
std::vector<Sprite> readSpriteOptions(const fs::path& file) {
    std::vector<Sprite> sprites;
    try {
        const auto document = readXml(file);
        const auto root = document.document_element();
        for (const auto element : spriteElementsOf(root)) sprites.push_back(blankSprite(file, root, element));
    } catch (const std::runtime_error&) {
        // The picture's own job reports it.
    }
    return sprites;
}

// The set makes the list sorted and free of duplicates, whatever the order of `files`.
std::vector<fs::path> withIncludedFiles(const std::vector<fs::path>& files, const fs::path& partsFolder) {
    std::set<fs::path> found;
    for (const auto& file : files) addWithIncludes(file, partsFolder, found);
    return {found.begin(), found.end()};
}

}  // namespace zumlet::bake
