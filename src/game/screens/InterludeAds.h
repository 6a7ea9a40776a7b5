#pragma once

#include "engine/display/Button.h"
#include "game/screens/Interlude.h"
#include "game/util/DelayFunction.h"

namespace zumlet {

/// The store build's interlude: where adverts are on, one follows the tally, and a button then leads on.
class InterludeAds : public Interlude {
public:
    explicit InterludeAds(GameVars& _gameVars);

    /// Hidden until the advert shows, or until it is clear that none will.
    const Button& continueButton() const { return _adSkipButton; }

private:
    void onContinue() override;
    void clearTally();
    void drawAdScreen();
    void requestAd();
    void onAdAdded();
    void onNoAd();
    void onSkipButton();
    void allowPress();
    void labelSkipButton(std::string_view text, double designSize);

    bool _hasToDisplayAd;
    bool _canDisplayAd = false;
    Button _adSkipButton;
    DelayFunction _fallback;
    Tweens _buttonTweens;
    Connection _adAdded;
    Connection _skipPressed;
};

}  // namespace zumlet
