// One shipped file at a time is missing or cut short, and the game is played where it needs that file.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/PictureFile.h"
#include "engine/audio/Mp3Stream.h"
#include "game/core/AssetTable.h"
#include "game/core/Assets.h"
#include "game/core/Menu.h"
#include "game/data/StagesData.h"
#include "game/variants/MainGooglePlay.h"
#include "harness/GameHarness.h"

namespace zumlet {
namespace {

using testing::Contains;
using testing::HasSubstr;

enum class Damage { Missing, Halved };

Bytes firstHalf(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

class DamagedGame : public GameHarness {
public:
    DamagedGame(const std::string& file, Damage damage, bool draws)
        : GameHarness({.capabilities = TestHost::phone({640, 360}), .graphics = draws}), _draws(draws) {
        // Which of a picture's two forms is read depends on the GPU.
        std::vector<std::string> forms{"assets/" + file};
        if (file.ends_with(".atf")) forms.push_back("assets/" + file.substr(0, file.rfind('.')) + ".png");
        for (const std::string& path : forms) {
            const Bytes whole = host.readAsset(path).value();
            damage == Damage::Missing ? host.hideAsset(path) : host.putAsset(path, firstHalf(whole));
        }
    }

    /// The title and its menu, the stage for at most that long, the tally with an advert, and the end of the game. With
    /// the other game's shots, as after its button on the title screen.
    void tour(int level, double seconds, bool otherGamesShots = false) {
        Main& main = boot<MainGooglePlay>(StoreSettings{"", "", "", ""});
        GameVars::hasAds = GameVars::invinciblePlayer = main.gameVars.gameStats.secretLevelEnabled = true;
        if (otherGamesShots) {
            GameVars::pellixAttackClicked = true;
            main.assets->loadAsset(Assets::ATLAS_PELLIX_ATTACK);
        }
        main.revealMenu(true);
        play(0.5);
        ASSERT_TRUE(enterStage(level));
        play(seconds, [&main] { return !main.isInStage(); });
        if (main.isInStage()) main.gotoNextInterlude();
        play(3);
        main.showAd();
        play(2);
        main.gotoNextLevel(GameVars::END_GAME_LEVEL);
        play(2);
        main.gameOver();
        play(20, [&main] { return main.gameState()->isTitleScreen(); });
        EXPECT_TRUE(main.gameState()->isTitleScreen());
    }

private:
    void play(
        double seconds, const std::function<bool()>& isOver = [] { return false; }) {
        for (int frame = 0; frame < seconds * game().runtime.frameRate() && !isOver(); ++frame) {
            frame % 10 == 9 ? host.releaseKey('Z') : host.pressKey('Z');
            step();
            if (_draws && frame % 120 == 5) game().draw();
        }
    }

    bool _draws;
};

/// Each file that the lists name, with a stage whose tour loads it.
std::map<std::string, int> filesWithStages() {
    std::map<std::string, int> files;
    for (int list = AssetTable::LEVEL_ADS; list <= AssetTable::LEVEL_GAME_END; ++list) {
        for (const std::string& file : AssetTable::getLevelAssets({&list, 1})) {
            files.try_emplace(file, std::clamp(list, 1, StagesData::LAST_STAGE));
        }
    }
    return files;
}

/// Each picture of the game, with a stage whose tour loads it.
std::map<std::string, int> picturesWithStages() {
    std::map<std::string, int> pictures = filesWithStages();
    std::erase_if(pictures,
                  [](const auto& entry) { return entry.first.ends_with(".xml") || entry.first.ends_with(".json"); });
    return pictures;
}

std::string withoutExtension(const std::string& file) {
    return file.substr(0, file.rfind('.') + 1);
}

TEST(DamagedAssetTest, TheGameGoesOnWithoutAnyOnePicture) {
    for (const auto& [file, level] : picturesWithStages()) {
        SCOPED_TRACE(file);
        DamagedGame game(file, Damage::Missing, false);
        game.tour(level, 150);
        EXPECT_THAT(game.errors, Contains(HasSubstr(withoutExtension(file))));
    }
}

// So a file that is cut short comes to the same as a missing one.
TEST(DamagedAssetTest, NoDecoderTakesHalfAFileForAWholeOne) {
    const TestHost host;
    const auto half = [&host](const std::string& file) { return firstHalf(host.readAsset("assets/" + file).value()); };
    for (const auto& [file, level] : picturesWithStages()) {
        EXPECT_FALSE(decodePicture(half(file))) << file;
        if (!file.ends_with(".atf")) continue;
        EXPECT_FALSE(decodePicture(half(withoutExtension(file) + "png"))) << file;
    }
}

TEST(DamagedAssetTest, HalfASoundIsToldFromAWholeOne) {
    const TestHost host;
    const auto check = [&host](const std::string& path) {
        const Bytes whole = host.readAsset(path).value();
        EXPECT_FALSE(Mp3Stream::open(whole)->isCutShort()) << path;
        const auto half = Mp3Stream::open(firstHalf(whole));
        EXPECT_TRUE(!half || half->isCutShort()) << path;
    };
    for (const std::string_view id : AssetTable::getSongs()) check(fmt::format("assets/audio/music/{}.mp3", id));
    for (const std::string_view id : AssetTable::getSoundEffects()) check(fmt::format("assets/audio/{}.mp3", id));
}

TEST(DamagedAssetTest, HalfAFileOfEachKindIsLoggedWhileTheGameIsReallyDrawn) {
    for (const std::string file :
         {"images/gui_and_game_elements.png", "images/enemySheet.atf", "images/titleScreen.xml",
          "images/how_to_move.jpg", "data/level0.json", "data/level1.json", "data/paths.json", "audio/playerShot.mp3",
          "audio/music/gameOver.mp3"}) {
        SCOPED_TRACE(file);
        DamagedGame game(file, Damage::Halved, true);
        game.tour(1, 10);
        EXPECT_THAT(game.errors, Contains(HasSubstr(withoutExtension(file))));
    }
}

/// A shipped file, the stage whose tour reads it, and whether that tour needs the other game's shots.
struct ShippedFile {
    std::string file;
    int level = 1;
    bool otherGamesShots = false;
};

/// The shipped files of one folder with that extension, as "folder/name", each with the stage whose tour reads it: its
/// own for a level file ("data/level0.json", the title's scenery, is read at the start), else the first list that names
/// it. Only the other game's shots are in no list; any other file that no list names is read by no tour, and fails.
std::vector<ShippedFile> shipped(const std::string& folder, std::string_view extension) {
    constexpr std::string_view LEVEL_FILE = "data/level";
    const std::map<std::string, int> stages = filesWithStages();
    const std::string otherGamesShots = fmt::format("images/{}.xml", Assets::ATLAS_PELLIX_ATTACK);
    std::vector<ShippedFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZUMLET_ASSETS_DIR) / folder)) {
        const std::string file = folder + "/" + entry.path().filename().string();
        if (!file.ends_with(extension)) continue;
        const auto listed = stages.find(file);
        const int stage = file.starts_with(LEVEL_FILE) ? std::atoi(file.c_str() + LEVEL_FILE.size())
                          : listed != stages.end()     ? listed->second
                                                       : 1;
        files.push_back({file, std::max(stage, 1), file == otherGamesShots});
    }
    std::ranges::sort(files, {}, &ShippedFile::file);
    return files;
}

using DamagedFile = std::tuple<ShippedFile, Damage>;

std::string caseName(const testing::TestParamInfo<DamagedFile>& info) {
    const auto& [shippedFile, damage] = info.param;
    std::string name = shippedFile.file.substr(shippedFile.file.find('/') + 1);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + (damage == Damage::Missing ? "_Missing" : "_Halved");
}

class DamagedFileTest : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedFileTest, IsLoggedAndTheGameGoesOn) {
    const auto& [shippedFile, damage] = GetParam();
    DamagedGame game(shippedFile.file, damage, false);
    game.tour(shippedFile.level, 150, shippedFile.otherGamesShots);
    EXPECT_THAT(game.errors, Contains(HasSubstr(withoutExtension(shippedFile.file))));
}

INSTANTIATE_TEST_SUITE_P(Descriptor, DamagedFileTest,
                         testing::Combine(testing::ValuesIn(shipped("images", ".xml")),
                                          testing::Values(Damage::Missing, Damage::Halved)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Data, DamagedFileTest,
                         testing::Combine(testing::ValuesIn(shipped("data", ".json")),
                                          testing::Values(Damage::Missing, Damage::Halved)),
                         caseName);

}  // namespace
}  // namespace zumlet
