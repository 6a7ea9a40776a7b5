#include "game/core/Menu.h"

#include "game/core/Gui.h"
#include "game/core/Main.h"

namespace zumlet {

void Menu::show(bool status) {
    Main& game = Main::instance();
    game.GUI->show(game.isInStage());
    visible = isVisible = status;
    game.input.consumePresses();
    game.updatePlaying();
}

}  // namespace zumlet
