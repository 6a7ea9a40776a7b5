/*
 * Adds leaderboards and analytics to the mobile application with adverts. Start-up adjusts the
 * factories and flags; the first tryToSignUp makes the leaderboard service, whose signals lead to
 * signedIn, notSignedIn and backFromGooglePage. GameVars::gamesServicesLoggedIn decides whether
 * initVersionSpecific signs in unasked.
 */
#include "game/variants/MainGooglePlay.h"

#include "engine/services/MatomoTracker.h"
#include "game/core/GoogleAnalytics.h"
#include "game/core/Menu.h"

namespace zumlet {

MainGooglePlay::MainGooglePlay(Host& host, Factories factories, StoreSettings settings)
    : MainMobileAds(host, std::move(factories)), _settings(std::move(settings)) {}

void MainGooglePlay::constructor() {
    // Runs first because it sets analytics_ID from the build, which initAnalytics then replaces
    // from the settings. It also leaves initApp to a frame event, so the factories changed below
    // are in place by then.
    MainMobileAds::constructor();
    initAnalytics();
    shareMenuTheme();
    GameVars::canHaveGameServices = true;
    GameVars::appID = BuildSettings::APP_ID;
    initAdVars();
}

void MainGooglePlay::initAnalytics() {
    analytics_ID = _settings.analyticsServer.empty() ? "" : _settings.analyticsId;
    if (analytics_ID.empty()) return;
    _factories.analyticsTracker = [this](std::string_view id) {
        return std::make_unique<MatomoTracker>(_settings.analyticsServer, id, _settings.http);
    };
}

/// The leaderboards wear the menu's skin, which is decoded once, when the menu is made.
void MainGooglePlay::shareMenuTheme() {
    // The earlier factory moves into the wrapper, which notes the theme's address and hands
    // ownership on.
    _factories.menuTheme = [this, make = std::move(_factories.menuTheme)](DisplayStage& display) {
        auto theme = make(display);
        _menuTheme = theme.get();
        return theme;
    };
}

void MainGooglePlay::initVersionSpecific() {
    if (GameVars::canHaveGameServices && GameVars::gamesServicesLoggedIn && host().isNetworkConnected()) tryToSignUp();
}

void MainGooglePlay::tryToSignUp() {
    // Later attempts reuse the service, so its signals are not connected twice.
    if (_gGames) return _gGames->signIn();
    _gGames.emplace(_settings, stage, _nativeLayer, [this] { return _menuTheme; });
    _serviceEvents.push_back(_gGames->userPresent.connect([this] { signedIn(); }));
    _serviceEvents.push_back(_gGames->suspend.connect([this] { notSignedIn(); }));
    _serviceEvents.push_back(_gGames->locationChange.connect([this] { backFromGooglePage(); }));
}

void MainGooglePlay::signedIn() {
    const bool wasLoggedIn = std::exchange(GameVars::gamesServicesLoggedIn, true);
    GameVars::hasGamesServices = true;
    analytics->newEvent(GoogleAnalytics::EVENT_GOOGLEGAMES, "signup");
    // Saved only when the flag changes, so signing in again does not rewrite the config.
    if (!wasLoggedIn) saveConfig();
}

void MainGooglePlay::notSignedIn() {
    analytics->newEvent(GoogleAnalytics::EVENT_GOOGLEGAMES, "signupError");
    // Unlike signOut, this does not save, so a failed attempt by itself leaves the stored setting
    // as it was.
    GameVars::gamesServicesLoggedIn = false;
}

/// Also for a run that began offline: or the menu's row would do nothing, and the next run would sign in again.
void MainGooglePlay::signOut() {
    if (_gGames) _gGames->signOut();
    GameVars::gamesServicesLoggedIn = false;
    saveConfig();
}

void MainGooglePlay::submitScore(int difficultyLevel, int score) {
    // signedIn turns this flag on, by which time _gGames exists. Signing out leaves it on.
    if (!GameVars::hasGamesServices) return;
    _gGames->submitScore(score, GoogleGamesService::getLeaderboardFromLevel(difficultyLevel));
    analytics->newEvent(GoogleAnalytics::EVENT_GOOGLEGAMES, "submit-Score", std::to_string(difficultyLevel));
}

void MainGooglePlay::viewHiScores(int difficultyLevel) {
    analytics->newEvent(GoogleAnalytics::EVENT_GOOGLEGAMES, "viewLeaderBoard", std::to_string(difficultyLevel));
    if (!_gGames) return;
    if (difficultyLevel == ALL_BOARDS) {
        _gGames->showAllLeaderboards();
    } else {
        _gGames->showAllLeaderboards(GoogleGamesService::getLeaderboardFromLevel(difficultyLevel));
    }
}

void MainGooglePlay::backFromGooglePage() {
    if (!gameState()->isTitleScreen()) menu->revealMenu(true);
}

}  // namespace zumlet
