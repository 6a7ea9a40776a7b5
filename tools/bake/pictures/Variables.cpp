/*
 * Collects var- attributes and replaces references to them in text. substituteNested copies the
 * plain text up to each reference, expands the chosen value by calling itself, and goes on behind
 * the closing brace. Values may thus refer to other variables, up to a fixed depth.
 */
#include "bake/pictures/Variables.h"

#include "bake/jobs/Job.h"

namespace zumlet::bake {
namespace {

constexpr std::string_view PREFIX = "var-";
constexpr int MAX_NESTING = 16;

// Counts braces so that a fallback may hold references of its own: in "${a:${b}}" the first
// closing brace only brings the count from 2 to 1.
std::size_t closingBrace(std::string_view text, std::size_t start) {
    int open = 0;
    for (std::size_t place = start; place < text.size(); ++place) {
        if (text[place] == '{') ++open;
        if (text[place] == '}' && --open == 0) return place;
    }
    fail("\"{}\" lacks a closing brace", text);
}

std::string substituteNested(std::string_view text, const Variables& variables, int nesting) {
    // A cycle is recognised by depth alone, so a chain of more than 16 values fails in the same
    // way.
    if (nesting > MAX_NESTING) fail("{} refers to itself", text);
    std::string result;
    for (std::size_t start; (start = text.find("${")) != std::string_view::npos;) {
        const std::size_t end = closingBrace(text, start);
        const std::string_view reference = text.substr(start + 2, end - start - 2);
        const std::size_t colon = reference.find(':');
        const auto found = variables.find(std::string(reference.substr(0, colon)));
        const bool isSet = found != variables.end();
        if (!isSet && colon == std::string_view::npos) fail("nothing sets var-{}", reference);
        result += text.substr(0, start);
        // With only y set, to 3, "${x:${y}}" takes the fallback "${y}" and becomes 3. A variable
        // set to an empty text counts as set, and a fallback that is not needed is never expanded.
        result += substituteNested(isSet ? found->second : reference.substr(colon + 1), variables, nesting + 1);
        text.remove_prefix(end + 1);
    }
    return result += text;
}

}  // namespace

Variables variablesOf(pugi::xml_node element) {
    Variables variables;
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(PREFIX)) variables.emplace(name.substr(PREFIX.size()), attribute.value());
    }
    return variables;
}

std::string substitute(std::string_view text, const Variables& variables) {
    return substituteNested(text, variables, 0);
}

}  // namespace zumlet::bake
