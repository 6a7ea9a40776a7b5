#pragma once

#include "engine/ui/Navigator.h"

namespace zumlet {

/// Gives a new game's navigator the nine screens, and the roads between them.
void addMenuScreens(ui::Navigator& navigator, const ui::Theme& theme);

}  // namespace zumlet
