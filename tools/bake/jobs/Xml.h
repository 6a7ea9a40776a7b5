#pragma once

#include <pugixml.hpp>

#include "bake/jobs/Job.h"

namespace zumlet::bake {

/// Throws, naming the line, unless the file is well formed.
pugi::xml_document readXml(const fs::path& file);
void writeXml(const fs::path& file, const pugi::xml_document& document);

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// Every element under `root`, and `root` itself, in document order.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

}  // namespace zumlet::bake
