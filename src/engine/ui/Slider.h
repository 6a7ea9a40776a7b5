#pragma once

#include <functional>

#include "engine/display/Image.h"
#include "engine/ui/Control.h"

namespace zumlet::ui {

/// Chooses a number along a track. The thumb goes to the finger and follows it; left and right nudge it.
class Slider : public Control {
public:
    enum class Reports { WhileDragging, OnRelease };

    struct Range {
        double minimum = 0;
        double maximum = 1;
        double step = 0.1;
        double keyStep = 0.1;
    };

    /// The starting value is held within the range, but need not lie on a step.
    Slider(const Theme& theme, Range range, double value, Reports reports, std::function<void(double)> onChange);

    double value() const { return _value; }
    bool handle(Command command) override;

private:
    void refresh() override;
    void fingerMoved(Point point, TouchEvent& event) override;
    void fingerLifted() override { report(); }

    void moveTo(double wanted);
    void report();
    double travel() const { return _box.width - _thumb.texture.width(); }

    Range _range;
    double _value;
    double _reported;
    Reports _reports;
    std::function<void(double)> _onChange;
    NineSlice _track;
    NineSlice _fill;
    Image _thumb;
};

}  // namespace zumlet::ui
