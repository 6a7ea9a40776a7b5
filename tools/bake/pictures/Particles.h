#pragma once

#include <pugixml.hpp>

namespace zumlet::bake {

/// Throws for anything in a particle configuration that the game would pass over in silence or refuse.
void checkParticles(pugi::xml_node root);

}  // namespace zumlet::bake
