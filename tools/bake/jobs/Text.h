#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zumlet::bake {

inline constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string_view trimmed(std::string_view text);

/// The trimmed pieces between any of `separators`, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = WHITE_SPACE);

/// These throw unless the whole text is a finite number, a whole number, or numbers between spaces and commas.
double toNumber(std::string_view text);
int toInteger(std::string_view text);
std::vector<double> toNumbers(std::string_view text);

/// "0.5s", "500ms" or "0.5".
double toSeconds(std::string_view text);

/// The nearest whole number, halves upward. Throws when there is none.
int rounded(double value);

}  // namespace zumlet::bake
