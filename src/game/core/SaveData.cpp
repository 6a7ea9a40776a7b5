/*
 * Moves the settings and the saved game between the record store and GameVars, which turns them
 * into text and back.
 */
#include "game/core/SaveData.h"

namespace zumlet {

void SaveData::loadConfig() const {
    // A missing record and an empty one count alike as a first run.
    const std::string settings = _store.read(GameVars::SAVED_SETTINGS_ID).value_or("");
    if (!settings.empty()) {
        GameVars::useLoadedData(settings);
        return;
    }
    GameVars::firstRun = true;
    saveConfig();
    // Lost settings are no reason to lose a saved game too.
    if (_firstRun == FirstRun::WritesBothRecords && !hasGameStateData()) removeGameState();
}

void SaveData::saveConfig() const {
    _store.write(GameVars::SAVED_SETTINGS_ID, GameVars::prepareDataToSave());
}

// The record is read and parsed anew on each call, hasGameStateData included.
std::optional<SavedGame> SaveData::loadGameState() const {
    return GameVars::processGameStateData(_store.read(GameVars::SAVED_GAME).value_or(""));
}

void SaveData::saveGameState(bool resetData) const {
    _store.write(GameVars::SAVED_GAME, GameVars::prepareGameStateToSave(resetData));
}

}  // namespace zumlet
