#pragma once

#include "engine/ui/Slider.h"
#include "game/menu/MenuScreen.h"

namespace zumlet {

/// The two volumes. The song follows its slider; the effects answer with a sample when theirs is let go.
class AudioScreen : public MenuScreen {
public:
    explicit AudioScreen(const ui::Theme& theme);

    void onBackButton() override;

private:
    static void setEffectsVolume(double volume);
    static void setMusicVolume(double volume);

    ui::Slider _sliderFX;
    ui::Slider _sliderMUSIC;
};

}  // namespace zumlet
