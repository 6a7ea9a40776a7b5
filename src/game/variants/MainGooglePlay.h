#pragma once

#include <optional>
#include <vector>

#include "game/variants/GoogleGamesService.h"
#include "game/variants/MainMobileAds.h"
#include "game/variants/StoreSettings.h"

namespace zumlet {

/// The store build: the mobile shell with adverts, leaderboards and analytics.
class MainGooglePlay : public MainMobileAds {
public:
    MainGooglePlay(Host& host, Factories factories, StoreSettings settings = {});

    /// Made by the first attempt to sign in.
    std::optional<GoogleGamesService> _gGames;

    void tryToSignUp() override;
    void signOut() override;
    void submitScore(int difficultyLevel, int score) override;
    void viewHiScores(int difficultyLevel = ALL_BOARDS) override;

protected:
    void constructor() override;
    void initVersionSpecific() override;

private:
    void initAnalytics();
    void shareMenuTheme();
    void signedIn();
    void notSignedIn();
    void backFromGooglePage();

    StoreSettings _settings;
    const ui::Theme* _menuTheme = nullptr;  ///< The menu owns it, and outlives the service.
    std::vector<Connection> _serviceEvents;
};

}  // namespace zumlet
