#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

namespace zumlet::bake {

using Variables = std::map<std::string, std::string>;

/// The values that an element's var-x attributes give, as written.
Variables variablesOf(pugi::xml_node element);

/// Replaces each ${x} and ${x:fallback}. Throws for a variable with neither a value nor a fallback.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace zumlet::bake
