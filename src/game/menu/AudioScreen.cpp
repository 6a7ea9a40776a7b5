/*
 * Puts two sliders on a menu screen and applies each value they report to GameVars and to the
 * matching player at once, so a change can be heard before it is kept. The configuration is
 * written only when the player goes back.
 */
#include "game/menu/AudioScreen.h"

#include "game/core/FXPlayer.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/MusicPlayer.h"
#include "game/util/Decimals.h"

namespace zumlet {
namespace {

using ui::Slider;

constexpr Slider::Range EFFECTS{.minimum = 0, .maximum = 0.35, .step = 0.03, .keyStep = 0.03};
constexpr Slider::Range MUSIC{.minimum = 0, .maximum = 0.7, .step = 0.01, .keyStep = 0.03};

}  // namespace

AudioScreen::AudioScreen(const ui::Theme& theme)
    : MenuScreen(theme, texts().VOLUME_OPTIONS, texts().WORD_BACK),
      _sliderFX(theme, EFFECTS, Decimals::roundDecimal(GameVars::volumenFX), Slider::Reports::OnRelease,
                setEffectsVolume),
      _sliderMUSIC(theme, MUSIC, Decimals::roundDecimal(GameVars::volumenMusic), Slider::Reports::WhileDragging,
                   setMusicVolume) {
    game().analytics->pageView("menu-audio");
    useBadges();
    addSetting(texts().VOLUME_FX, _sliderFX).setIcon(theme.texture("icon_audio"));
    addSetting(texts().VOLUME_MUSIC, _sliderMUSIC).setIcon(theme.texture("icon_music"));
}

// The volume is set before the sample plays, so that the sample is heard at the new level. The
// slider reports on release, so a whole drag gives one sample and not a stream of them.
void AudioScreen::setEffectsVolume(double volume) {
    GameVars::volumenFX = volume;
    game().fxPlayer->setVolumen(volume);
    game().fxPlayer->play("pickEnergy");
}

void AudioScreen::setMusicVolume(double volume) {
    GameVars::volumenMusic = volume;
    game().musicPlayer->setVolumen(volume);
}

void AudioScreen::onBackButton() {
    game().saveConfig();
    dispatchEvent(COMPLETE);
}

}  // namespace zumlet
