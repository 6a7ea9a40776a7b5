// The texts of the settings record and of the saved game: fields joined by commas.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/runtime/Log.h"
#include "game/data/GameVars.h"
#include "game/data/StagesData.h"
#include "game/util/Numbers.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

// The whole int range serves as the bounds for fields with no narrower rule, so a number that
// passes the check still fits an int once truncated.
constexpr int LOWEST = std::numeric_limits<int>::min();
constexpr int HIGHEST = std::numeric_limits<int>::max();
constexpr int HIGHEST_TIER = 2;
constexpr double LOWEST_SENSITIVITY = 0.01, HIGHEST_SENSITIVITY = 1000;

/// A record of a game at low detail holds the sensitivity times this, as such records always have: the menu used to
/// multiply it so when the detail went down, and to divide it again when the detail came back up.
constexpr double LOW_DETAIL_SENSITIVITY = GameVars::getSpeedRatio(GameVars::LOW_FPS);

// Both ends are allowed. A NaN fails both comparisons, so it is turned down like a number out of
// range.
std::optional<double> numberWithin(std::string_view text, double lowest, double highest) {
    const auto number = Numbers::parse(text);
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

/// Hands out the fields of a record from first to last. A field that is missing or unfit leaves its value alone.
class FieldReader {
public:
    // The fields are views and not copies, so the text of the record must outlive the reader.
    explicit FieldReader(std::string_view record) : _fields(Strings::split(record, ",")) {}

    std::size_t size() const { return _fields.size(); }
    bool metDamage() const { return _damaged; }

    // Past the last field this returns an empty view and the position stays put, so a record
    // shorter than expected can be read to the end without a check at each call.
    std::string_view text() { return _next < _fields.size() ? _fields[_next++] : std::string_view(); }
    void skip() { text(); }

    // Any number other than 0 counts as true, so 2 or -1 sets the flag as 1 does.
    void read(bool& flag) {
        if (const auto value = number(LOWEST, HIGHEST)) flag = *value != 0;
    }
    void read(double& real, double lowest, double highest) { real = number(lowest, highest).value_or(real); }
    std::optional<double> real(double lowest, double highest) { return number(lowest, highest); }
    void read(int& integer, int lowest, int highest) { integer = truncate(number(lowest, highest).value_or(integer)); }
    // Unlike a number, a name that is present but empty replaces the old one; only a record that
    // ends before this field leaves it alone.
    void read(std::string& name) {
        if (_next < _fields.size()) name = text();
    }

private:
    std::optional<double> number(double lowest, double highest) {
        const std::string_view field = text();
        const auto value = numberWithin(field, lowest, highest);
        // An empty field counts as absent rather than damaged. The flag is never cleared, so one
        // bad number is still known after the last field.
        _damaged |= !value && !field.empty();
        return value;
    }

    std::vector<std::string_view> _fields;
    std::size_t _next = 0;
    bool _damaged = false;
};

// "1:12;44:3;"
std::string writeKills(const GameStatsData::KillList& kills) {
    // With no kills the text is empty, which is the sign useLoadedData goes by to pass over the
    // two fields that follow.
    std::string text;
    for (int type = 0; type < GameStatsData::ENEMY_TYPES; ++type) {
        if (kills[type] > 0) text += fmt::format("{}:{};", type, kills[type]);
    }
    return text;
}

GameStatsData::KillList readKills(std::string_view text) {
    GameStatsData::KillList kills{};
    auto entries = Strings::split(text, ";");
    // Each entry ends with a semicolon, so the last piece is whatever follows the final one:
    // "1:12;44:3;" leaves "1:12" and "44:3".
    entries.pop_back();
    for (const std::string_view entry : entries) {
        const auto halves = Strings::split(entry, ":");
        const auto type = numberWithin(halves.front(), 0, GameStatsData::ENEMY_TYPES - 1);
        const auto count = numberWithin(halves.back(), 0, HIGHEST);
        // The size must be checked because front and back are the same piece when there is no
        // colon: "7" would otherwise count as 7 kills of type 7. If a type comes twice, the later
        // entry wins.
        if (halves.size() == 2 && type && count) kills[truncate(*type)] = truncate(*count);
    }
    return kills;
}

// The order of these six fields must match the order in which processGameStateData unpacks them.
std::string writeSavedGame(const SavedGame& game) {
    return fmt::format("{},{},{},{},{},{}", game.SAVED_SCORE, game.SAVED_LEVEL, game.SAVED_LIVES, game.SAVED_POWERUP,
                       game.SAVED_DIFFICULTY, game.SAVED_EXTRA_LIVES_LEVEL);
}

}  // namespace

std::string GameVars::prepareDataToSave() {
    const GameStatsData& stats = running().gameStats;
    const auto& [read, stored] = _lowDetailSensitivity;
    // Dividing on load and multiplying on save might not return exactly the same double. If the
    // sensitivity is still the one that was read, the stored number is therefore written back as
    // it came; with a ratio of 2, a stored 3 is used as 1.5 and saved as 3 again.
    const double sensitivity = allowHD                       ? touchPadSensitivity
                               : touchPadSensitivity == read ? stored
                                                             : touchPadSensitivity * LOW_DETAIL_SENSITIVITY;
    // The fields have no names, so useLoadedData must read these eighteen in the same order. The
    // kills use colons and semicolons inside their field because a comma would end it.
    return fmt::format("{:d},{},{},{},{},{},{},{},{:d},{:d},{:d},{},{},{},{},{:d},{:d},{}", allowHD, sensitivity,
                       volumenFX, volumenMusic, hiScorePoints, hiScoreName, gameRunCount, DIFFICULTY_LEVEL,
                       touchPadHelper, touchPadMoveWithLeft, autoFire, CURRENT_MAX_DIFFICULTY, _reservedSetting,
                       writeKills(stats.totalKills), stats.maxLevelReached, stats.secretLevelEnabled,
                       gamesServicesLoggedIn, customButtonsString);
}

void GameVars::useLoadedData(std::string_view text) {
    FieldReader fields(text);
    if (fields.size() == 1) {
        logError("The stored settings are unreadable; using the defaults");
        return;
    }
    // The detail flag has to be read first, since it decides how the sensitivity after it is
    // understood.
    fields.read(allowHD);
    if (const auto stored = fields.real(LOWEST_SENSITIVITY, HIGHEST_SENSITIVITY)) {
        touchPadSensitivity = allowHD ? *stored : *stored / LOW_DETAIL_SENSITIVITY;
        // The pair is kept for prepareDataToSave: the value in use, then the number it came from.
        // An unfit sensitivity leaves both it and the pair untouched.
        _lowDetailSensitivity = allowHD ? std::pair{0.0, 0.0} : std::pair{touchPadSensitivity, *stored};
    }
    fields.read(volumenFX, 0, 1);
    fields.read(volumenMusic, 0, 1);
    fields.read(hiScorePoints, 0, HIGHEST);
    fields.read(hiScoreName);
    fields.read(gameRunCount, 0, HIGHEST);
    fields.read(DIFFICULTY_LEVEL, LEVEL_EASY, LEVEL_CONTEST);
    fields.read(touchPadHelper);
    fields.read(touchPadMoveWithLeft);
    fields.read(autoFire);
    fields.read(CURRENT_MAX_DIFFICULTY, 0, HIGHEST_TIER);
    fields.read(_reservedSetting, LOWEST, HIGHEST);

    // Without a kill there has been no progress worth reading.
    if (const std::string_view kills = fields.text(); kills.empty()) {
        // Two skips keep the reader in step: they pass the highest level and the secret level
        // flag, so that the next read meets the services flag.
        fields.skip();
        fields.skip();
    } else {
        GameStatsData& stats = running().gameStats;
        stats.totalKills = readKills(kills);
        fields.read(stats.maxLevelReached, 1, END_GAME_LEVEL);
        fields.read(stats.secretLevelEnabled);
    }
    fields.read(gamesServicesLoggedIn);
    // This is a plain assignment, so a record without this field empties the string instead of
    // keeping it.
    customButtonsString = fields.text();
    if (fields.metDamage()) logError("Some stored settings are out of range; they keep their defaults");
}

std::string GameVars::prepareGameStateToSave(bool resetData) {
    GameVars& game = running();
    // This clears the score of the running game itself, not just the number written, and does so
    // even when a reset is asked for.
    if (cheatsMenu) game.score = 0;
    if (resetData) return writeSavedGame({0, 0, INITIAL_LIVES, 1, LEVEL_NORMAL, 1});

    const auto [level, increaseDifficulty] = StagesData::filterLevel(game.currentLevel);
    // The raised difficulty goes into the text only; DIFFICULTY_LEVEL stays as it is.
    const int difficulty = DIFFICULTY_LEVEL + (increaseDifficulty ? 1 : 0);
    return writeSavedGame({game.score, level, game.lives, game.currentPowerUp, difficulty, game.currentExtraLife});
}

// A saved game is taken whole or not at all: one field that does not parse rejects it, where the
// settings would keep a default. Of the parsed values, an unplayable level also rejects the game,
// while power and difficulty are pulled into range.
std::optional<SavedGame> GameVars::processGameStateData(std::string_view text) {
    FieldReader fields(text);
    std::array<int, 6> values{};
    for (int& value : values) {
        const auto number = Numbers::parse(fields.text());
        if (!number) return std::nullopt;
        value = truncate(*number);
    }
    const auto [score, level, spareLives, power, difficulty, extraLife] = values;
    if (!StagesData::isPlayable(level)) return std::nullopt;
    return SavedGame{score,
                     level,
                     spareLives,
                     std::clamp(power, 1, MAX_POWERUP),
                     std::clamp(difficulty, LEVEL_EASY, LEVEL_CONTEST),
                     extraLife};
}

}  // namespace zumlet
