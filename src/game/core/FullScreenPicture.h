#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Container.h"
#include "engine/display/Tweens.h"
#include "game/util/DelayFunction.h"

namespace zumlet {

/// An instruction or game-over picture over the whole play area. It is loaded when asked for and freed when it has
/// faded out. From two seconds after it opens, the shoot action closes it. Showing or hiding one cancels whatever the
/// one before left pending.
class FullScreenPicture : public Container {
public:
    /// Makes the texts that go over the picture, at the moment it opens.
    using TextsBuilder = std::function<std::unique_ptr<Node>()>;

    FullScreenPicture();

    /// While it shows, a touch anywhere on the screen is its own, the band below the play area included.
    Node* hitTest(Point point) override;

    void displayFullScreenImage(std::string_view id, TextsBuilder texts = {});

    /// The same, but the game loop stops until it is closed. A touch closes it too, from so many seconds on.
    void displayInstructions(std::string_view id, TextsBuilder texts, int secondsBeforeTouch);

    /// Closes it, if it shows, and lets the game go on unless the menu is open.
    void destroyFSHolder();

    /// Empty from the moment it begins to fade out.
    std::string_view shownPicture() const { return _showing ? _id : std::string_view(); }
    bool holdsGame() const { return _holdsGame; }

private:
    void cancelPending();
    void open(const TextsBuilder& texts);
    void listenToTouches();
    void hideFullScreenImage();
    void freePicture();

    std::string _id;
    bool _showing = false;
    bool _holdsGame = false;
    Node* _fsTexts = nullptr;
    Tweens _fade;
    DelayFunction _touchableDelay;
    DelayFunction _delayer;
    Connection _loading;
    Connection _fireCheck;
    Connection _touches;
};

}  // namespace zumlet
