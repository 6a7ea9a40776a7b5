#pragma once

#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Tweens.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace zumlet::ui {

/// On or off. A tap or a press flips it; left turns it off and right on.
class ToggleSwitch : public Control {
public:
    ToggleSwitch(const Theme& theme, bool on, std::function<void(bool)> onChange);

    bool isOn() const { return _on; }
    const std::string& labelText() const { return _label.text(); }

    double preferredWidth(double available) const override;
    bool handle(Command command) override;

private:
    void refresh() override;
    void tapped(Point) override { turn(!_on); }

    void turn(bool on);
    void placeThumb();

    bool _on;
    double _thumbShare;  ///< From 0 at the left to 1 at the right.
    std::function<void(bool)> _onChange;
    NineSlice _track;
    Label _label;
    Image _thumb;
    Tweens _slide;
};

}  // namespace zumlet::ui
