#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zumlet {

struct Strings {
    /// Replaces every occurrence.
    static std::string strReplace(std::string_view search, std::string_view replacement, std::string_view text);

    /// Keeps empty pieces, so there is always one more piece than separators. The pieces point into `text`.
    static std::vector<std::string_view> split(std::string_view text, std::string_view separator);
};

}  // namespace zumlet
