#pragma once

#include <optional>

#include "engine/runtime/RecordStore.h"
#include "game/data/GameVars.h"

namespace zumlet {

/// Keeps the settings and the saved game in a store of named records.
class SaveData {
public:
    /// Whether a first run also writes the record that stands for no saved game.
    enum class FirstRun { WritesBothRecords, WritesSettingsOnly };

    explicit SaveData(RecordStore& store, FirstRun firstRun = FirstRun::WritesBothRecords)
        : _store(store), _firstRun(firstRun) {}

    /// Reads the settings, or on a first run writes the defaults.
    void loadConfig() const;
    void saveConfig() const;

    bool hasGameStateData() const { return loadGameState().has_value(); }
    std::optional<SavedGame> loadGameState() const;
    void saveGameState(bool resetData = false) const;
    void removeGameState() const { saveGameState(true); }

private:
    RecordStore& _store;
    FirstRun _firstRun;
};

/// The mobile shell's storage: the same records in the encrypted store.
inline SaveData SaveDataAIR(RecordStore& encryptedStore) {
    return SaveData(encryptedStore, SaveData::FirstRun::WritesSettingsOnly);
}

}  // namespace zumlet
