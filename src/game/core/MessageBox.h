#pragma once

#include <string_view>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Tweens.h"
#include "game/util/DelayFunction.h"

namespace zumlet {

/// A text and an icon on a pale band that slides in from the top. A new message takes the box over, unless it is
/// warning that the saved game was erased.
class MessageBox : public Container {
public:
    MessageBox();

    void show(std::string_view newText, int timeFrames, std::string_view icon);
    void hide();

    /// Empty once it has slid out.
    const std::string& text() const { return _text.text(); }

private:
    const int _boxHeight;
    TextField _text;
    Image _icon;
    Tweens _slide;
    DelayFunction _hideDelay;
};

}  // namespace zumlet
