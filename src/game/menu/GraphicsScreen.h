#pragma once

#include "engine/ui/ToggleSwitch.h"
#include "game/menu/MenuScreen.h"

namespace zumlet {

/// High or low detail. The frame rate follows only at the next start, so a change leads to the restart notice.
class GraphicsScreen : public MenuScreen {
public:
    explicit GraphicsScreen(const ui::Theme& theme);

    void onBackButton() override;

private:
    void setHighDetail(bool high);
    void describeResult();

    const bool _prevHDMode = GameVars::allowHD;
    ui::ToggleSwitch _switch;
    ui::Label _label;
    ui::Label _label2;
};

}  // namespace zumlet
