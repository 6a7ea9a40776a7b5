#pragma once

#include <memory>
#include <vector>

#include "game/core/Main.h"

namespace zumlet {

/// The application on phones and tablets: a first splash, compressed atlases and encrypted records. On such a device it
/// also keeps the screen awake, sleeps while another application is in front, and keeps the back key from leaving.
class MainMobile : public Main {
public:
    MainMobile(Host& host, Factories factories);
    ~MainMobile() override;

protected:
    void constructor() override;
    void destroySplashScreen() override;
    SaveData saveData() override { return SaveDataAIR(host().encryptedStore()); }

private:
    void displaySplashScreen();
    void initMobileFeatures();
    static void handleKeyUp(KeyEvent& event);
    void handleActivate();
    void handleDeactivate();

    std::unique_ptr<Splash> _splashSprite;
    Connection _addedToStage;
    std::vector<Connection> _deviceEvents;
};

}  // namespace zumlet
