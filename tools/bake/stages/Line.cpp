/*
 * Splits a line into plain words and name=value options, then hands them out on request. Words
 * come off in order through a cursor, while each option asked for is noted by name. The check that
 * ends a read compares the two, so a reader must ask for an option even where it ignores the
 * value.
 */
#include "bake/stages/Line.h"

#include <algorithm>

#include "bake/jobs/Text.h"

namespace zumlet::bake {

Line::Line(std::string_view text, std::string where) : _where(std::move(where)) {
    for (const auto& word : split(text)) {
        // Only the first equals sign splits, so "a=b=c" is the option a with the value "b=c".
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            _words.push_back(word);
        } else if (!_options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            // The place is put in by hand, since a line is built before `read` can add it to an
            // error.
            fail("{}: {} is given twice", _where, word.substr(0, equals));
        }
    }
}

std::string Line::nextWord(std::string_view what) {
    if (!hasWords()) fail("{} is missing", what);
    return _words[_nextWord++];
}

std::optional<std::string> Line::option(const std::string& name) {
    // Noted even when the option is absent, so that the error for a misspelt one can list this
    // name.
    _used.insert(name);
    const auto found = _options.find(name);
    return found == _options.end() ? std::nullopt : std::optional(found->second);
}

std::string Line::required(const std::string& name) {
    const auto value = option(name);
    if (!value) fail("{}= is missing", name);
    return *value;
}

double Line::number(const std::string& name, double fallback) {
    const auto value = option(name);
    return value ? toNumber(*value) : fallback;
}

std::size_t Line::choice(const std::string& name, std::initializer_list<std::string_view> choices) {
    const auto value = option(name);
    if (!value) return 0;
    const auto found = std::ranges::find(choices, *value);
    if (found == choices.end()) fail("{} must be one of {}", name, fmt::join(choices, ", "));
    return found - choices.begin();
}

void Line::failIfUnused() const {
    if (hasWords()) fail("\"{}\" is a word too many", _words[_nextWord]);
    for (const auto& [name, value] : _options) {
        if (!_used.contains(name)) fail("{}= means nothing here; there are {}", name, fmt::join(_used, ", "));
    }
}

Point toPoint(std::string_view text) {
    const auto numbers = toNumbers(text);
    if (numbers.size() != 2) fail("\"{}\" is not a point such as 640,360", text);
    return {numbers[0], numbers[1]};
}

}  // namespace zumlet::bake
