#pragma once

#include <string>

namespace zumlet::bake {

/// The attribute value `share` of the way between two others. Numbers and colours are blended in place; values without
/// any, such as "none", change halfway. Throws when the two hold numbers but differ in form.
std::string interpolate(const std::string& from, const std::string& to, double share);

/// Two values of like form, added number by number.
std::string sum(const std::string& first, const std::string& second);

}  // namespace zumlet::bake
