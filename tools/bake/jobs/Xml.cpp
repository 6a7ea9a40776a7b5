/*
 * Wraps pugixml so that failures are thrown through fail() and a tree can be walked as a flat
 * list. Nodes are handles, so passing one by value still changes the same document.
 */
#include "bake/jobs/Xml.h"

#include <algorithm>

#include "bake/jobs/Files.h"

namespace zumlet::bake {
namespace {

// A document node is not itself an element, so it is left out while its children are still
// visited.
void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    if (node.type() == pugi::node_element) elements.push_back(node);
    for (const auto child : node.children()) collectElements(child, elements);
}

}  // namespace

pugi::xml_document readXml(const fs::path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    // The extra flag keeps text that is only white space, which pugixml drops by default.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto place = text.begin() + std::min(result.offset, std::ssize(text));
        fail("{}:{}: {}", file.filename().string(), std::count(text.begin(), place, '\n') + 1, result.description());
    }
    return document;
}

void writeXml(const fs::path& file, const pugi::xml_document& document) {
    if (!document.save_file(file.c_str(), "  ")) fail("cannot write {}", file.string());
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    auto attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute.set_value(value.c_str());
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    collectElements(root, elements);
    return elements;
}

}  // namespace zumlet::bake
