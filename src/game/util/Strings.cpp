/*
 * Replaces by splitting at the search string and joining the pieces, so inserted text is not
 * searched again.
 */
#include "game/util/Strings.h"

#include <fmt/format.h>

namespace zumlet {

std::string Strings::strReplace(std::string_view search, std::string_view replacement, std::string_view text) {
    return fmt::to_string(fmt::join(split(text, search), replacement));
}

std::vector<std::string_view> Strings::split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator is found at 0 without shortening the text; the check prevents an endless
    // loop.
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace zumlet
