/*
 * Copies an SVG tree into a target document, replacing includes and scatters by plain elements and
 * variables by their values. copyChildren filters by pose and hands each element to copyElement,
 * which comes back to copyChildren for what is inside, so includes and scatters nest freely. The
 * scope carries variables, current file and depth downwards, while loaded parts and the owners of
 * ids are shared by the whole run. Ids are registered as elements are appended, and clashes are
 * settled once an included part or a scattered copy is complete.
 */
#include "bake/pictures/Expander.h"

#include <algorithm>

#include "bake/jobs/Text.h"
#include "bake/jobs/Xml.h"
#include "bake/pictures/Scatter.h"

namespace zumlet::bake {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 24;

void redirectReferences(pugi::xml_node element, const std::map<std::string, std::string>& newIds) {
    for (auto attribute : element.attributes()) {
        std::string value = attribute.value();
        if (value.find('#') == std::string::npos) continue;
        // Matches both "href" and "xlink:href", whose value is the bare reference; elsewhere it
        // stands in parentheses, as in url(#glow).
        const bool isLink = std::string_view(attribute.name()).ends_with("href");
        for (const auto& [oldId, newId] : newIds) {
            if (isLink && value == "#" + oldId) value = "#" + newId;
            // The closing parenthesis keeps the id "a" from matching "(#ab)". The loop ends
            // because the new id no longer matches the old one.
            for (std::size_t place; (place = value.find("(#" + oldId + ")")) != std::string::npos;) {
                value.replace(place + 2, oldId.size(), newId);
            }
        }
        attribute.set_value(value.c_str());
    }
}

/// A sprite's file may have the name of the part that it includes.
fs::path findIncluded(const std::string& href, const fs::path& includer, const fs::path& partsFolder) {
    // The includer's own folder comes first, so a part there hides one of the same name in the
    // parts folder.
    for (const auto& file : {includer.parent_path() / href, partsFolder / href}) {
        // The normalized path gives different spellings, such as "a/../b.svg" and "b.svg", one
        // entry among the loaded parts.
        if (fs::is_regular_file(file) && !fs::equivalent(file, includer)) return file.lexically_normal();
    }
    fail("cannot find the included file \"{}\"", href);
}

}  // namespace

void Expander::copyChildren(pugi::xml_node source, pugi::xml_node target, const Scope& scope) {
    for (const auto child : source.children()) {
        if (child.type() != pugi::node_element) {
            target.append_child(pugi::node_pcdata).set_value(substitute(child.value(), scope.variables).c_str());
        } else if (isDrawn(child, scope)) {
            copyElement(child, target, scope);
        }
    }
}

// With the pose "walk", an element whose data-only names just "run" is left out, and so is one
// whose data-except names "walk". The lists may contain variables. copyElement does not ask this
// itself, so its callers must.
bool Expander::isDrawn(pugi::xml_node element, const Scope& scope) const {
    const auto namesPose = [&](pugi::xml_attribute list) {
        const auto words = split(substitute(list.value(), scope.variables));
        return std::ranges::find_first_of(words, _pose) != words.end();
    };
    if (element.name() == std::string_view("sprite")) return false;
    const auto only = element.attribute("data-only");
    return (!only || namesPose(only)) && !namesPose(element.attribute("data-except"));
}

void Expander::copyElement(pugi::xml_node element, pugi::xml_node target, const Scope& scope) {
    const std::string_view name = element.name();
    if (name == "include") {
        copyInclude(element, target, scope);
    } else if (name == "scatter") {
        within("<scatter>", [&] { copyScatter(element, target, scope); });
    } else {
        copyChildren(element, appendLike(element, element.name(), target, scope), scope);
    }
}

void Expander::copyInclude(pugi::xml_node include, pugi::xml_node target, const Scope& scope) {
    const std::string href = substitute(include.attribute("href").value(), scope.variables);
    // Parts that include each other would recurse without end. A scope at depth 24 may still
    // include; one at 25 may not.
    if (scope.includeDepth > MAX_INCLUDE_DEPTH) fail("{} includes itself", href);
    const fs::path file = findIncluded(href, scope.file, _partsFolder);
    // Each part is read once. Nested includes add to this map while `root` is in use, which works
    // because a std::map does not move its entries.
    if (!_parts.contains(file)) _parts.emplace(file, readXml(file));
    const auto root = _parts.at(file).document_element();

    Scope inner{scope.variables, file, scope.includeDepth + 1};
    // Values are worked out in the outer scope, so an include can pass on a variable under its own
    // name.
    for (const auto& [name, value] : variablesOf(include)) inner.variables[name] = substitute(value, scope.variables);
    // merge adds only names that are not there yet, so the part's own variables are defaults: a
    // part's red gives way to a blue from the include or from the scope around it.
    inner.variables.merge(variablesOf(root));

    if (const auto transform = include.attribute("transform")) {
        target = target.append_child("g");
        setAttribute(target, "transform", substitute(transform.value(), scope.variables));
    }
    // Remembers where the target ended, so that only what this include appends is searched for
    // taken ids.
    const auto before = target.last_child();
    within(href, [&] { copyChildren(root, target, inner); });
    renameTakenIds(before ? before.next_sibling() : target.first_child());
}

void Expander::copyScatter(pugi::xml_node scatter, pugi::xml_node target, const Scope& scope) {
    std::vector<pugi::xml_node> choices;
    for (const auto child : scatter.children()) {
        if (child.type() == pugi::node_element && isDrawn(child, scope)) choices.push_back(child);
    }
    if (choices.empty()) return;

    // The element becomes a group, which keeps attributes such as fill and transform.
    auto group = appendLike(scatter, "g", target, scope);
    // The options are read from the group rather than from the scatter, as their variables are
    // already replaced there. They can be removed only after this.
    const auto copies = scatterCopies(group, choices.size());
    for (const auto attribute : scatter.attributes()) {
        if (isScatterOption(attribute.name())) group.remove_attribute(attribute.name());
    }
    Scope inner = scope;
    for (const auto& copy : copies) {
        auto holder = group.append_child("g");
        setAttribute(holder, "transform", copy.transform());
        if (copy.opacity < 1) setAttribute(holder, "opacity", fmt::format("{:.3f}", copy.opacity));
        for (const auto& [name, value] : copy.variables) inner.variables[name] = value;
        copyElement(choices[copy.child], holder, inner);
        // Done for each copy in turn, so that its references are redirected within its own holder
        // and not in the copies before it.
        renameTakenIds(holder);
    }
}

pugi::xml_node Expander::appendLike(pugi::xml_node element, const char* name, pugi::xml_node target,
                                    const Scope& scope) {
    auto copy = target.append_child(name);
    for (const auto attribute : element.attributes()) {
        // The parser accepts a repeated attribute, so it is caught here.
        if (copy.attribute(attribute.name())) fail("<{}> has {} twice", element.name(), attribute.name());
        copy.append_attribute(attribute.name()).set_value(substitute(attribute.value(), scope.variables).c_str());
    }
    // emplace keeps the first owner, and renameTakenIds recognizes a later element with the same
    // id by not being that owner.
    if (const auto id = copy.attribute("id")) _idOwners.emplace(id.value(), copy);
    return copy;
}

/// A part drawn twice in different colours needs two sets of gradients. So within `first` and the siblings after it,
/// ids that an earlier element owns are replaced.
void Expander::renameTakenIds(pugi::xml_node first) {
    std::vector<pugi::xml_node> elements;
    for (auto node = first; node; node = node.next_sibling()) {
        std::ranges::copy(elementsOf(node), std::back_inserter(elements));
    }
    std::map<std::string, std::string> newIds;
    for (const auto element : elements) {
        auto id = element.attribute("id");
        // at() finds every id, because the elements came through appendLike or were renamed below.
        if (!id || _idOwners.at(id.value()) == element) continue;
        const std::string newId = fmt::format("{}--{}", id.value(), ++_renamedIds);
        // When the owner is among these elements too, references go on meaning the owner, and the
        // duplicate just gets a new id.
        if (std::ranges::count(elements, _idOwners.at(id.value())) == 0) newIds.emplace(id.value(), newId);
        // Registered so that the call for an enclosing include or scatter leaves the new id alone.
        _idOwners.emplace(newId, element);
        id.set_value(newId.c_str());
    }
    if (newIds.empty()) return;
    for (const auto element : elements) redirectReferences(element, newIds);
}

}  // namespace zumlet::bake
