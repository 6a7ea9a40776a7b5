// The real programs in a real window, watched from outside: by their records, their screen and their exit status.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <set>
#include <thread>

#include "Program.h"
#include "engine/sdl/EncryptedStore.h"
#include "engine/sdl/FileStore.h"
#include "engine/sdl/Files.h"
#include "game/data/GameVars.h"
#include "game/util/Strings.h"

namespace zumlet {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// An X server with one screen of the size given, which it keeps in the folder. It prints its number when ready.
std::vector<std::string> xServer(const fs::path& folder, const std::string& size) {
    return {"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 \"$1\"x24 -fbdir \"$0\" 2>/dev/null", folder, size};
}

bool startsUp(Program& server) {
    eventually([&] { return server.output().ends_with('\n') || server.exitStatus(); });
    return !server.exitStatus();
}

std::string displayOf(const Program& server) {
    return fmt::format("DISPLAY=:{}", std::stoi(server.output()));
}

struct Build {
    std::string program;
    bool encryptsRecords = false;

    friend void PrintTo(const Build& build, std::ostream* out) { *out << build.program; }
};

class WindowTest : public testing::TestWithParam<Build> {
protected:
    WindowTest() { fs::create_directories(folder); }
    ~WindowTest() override { fs::remove_all(folder); }

    Program startGame() const {
        return {{ZUMLET_PROGRAMS_DIR "/" + GetParam().program},
                {display, "XDG_DATA_HOME=" + folder.string(), "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2"},
                folder / "game.log"};
    }

    bool xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), "xdotool");
        return Program(std::move(words), {display}, folder / "xdotool.log").waitForExit() == 0;
    }

    /// A busy game may miss keys that come too fast, so they are pressed again, more slowly each time, until they work.
    bool pressUntil(const std::vector<std::string>& keys, const std::function<bool()>& worked) const {
        auto pause = 300ms;
        return eventually([&] {
            for (const std::string& key : keys) {
                xdotool({"key", key});
                std::this_thread::sleep_for(pause);
                if (worked()) return true;
            }
            pause += 100ms;
            return false;
        });
    }

    int field(std::string_view record, std::size_t index) {
        const auto text = (GetParam().encryptsRecords ? encrypted.read(record) : files.read(record)).value_or("");
        const auto fields = Strings::split(text, ",");
        return index < fields.size() ? std::atoi(std::string(fields[index]).c_str()) : 0;
    }

    /// Closing the menu saves the settings; nothing else does so during a stage.
    bool openAndCloseMenu() const {
        const fs::path settings =
            folder / "zumlet" / (GetParam().encryptsRecords ? "encrypted" : "") / GameVars::SAVED_SETTINGS_ID;
        const auto before = fs::last_write_time(settings);
        return pressUntil({"Escape"}, [&] { return fs::last_write_time(settings) != before; });
    }

    std::size_t coloursOnScreen() const {
        constexpr std::size_t BEYOND_THE_HEADER = 4096;
        const Bytes dump = readFile(folder / "Xvfb_screen0").value_or(Bytes());
        std::set<int> colours;
        for (std::size_t at = BEYOND_THE_HEADER; at + 2 < dump.size(); at += 4 * 7) {
            colours.insert(dump[at] << 16 | dump[at + 1] << 8 | dump[at + 2]);
        }
        return colours.size();
    }

    const fs::path folder = fs::path(testing::TempDir()) / fmt::format("zumlet-window-{}", ::getpid());
    FileStore files{folder / "zumlet"};
    EncryptedStore encrypted{files};
    std::string display = "NO_DISPLAY=1";
};

TEST_P(WindowTest, APlayerStartsPausesScoresAndQuits) {
    constexpr std::size_t GAMES_STARTED = 6;
    constexpr std::size_t SCORE = 0;

    Program server(xServer(folder, "1280x720"), {}, folder / "display");
    ASSERT_TRUE(startsUp(server)) << "Xvfb does not start";
    display = displayOf(server);

    Program game = startGame();
    ASSERT_TRUE(eventually([&] {
        return game.exitStatus() || xdotool({"search", "--onlyvisible", "--name", "^Zumlet$", "windowfocus"});
    }));
    ASSERT_FALSE(game.exitStatus()) << game.output();
    // Small enough for a software renderer to keep up on a busy machine. The game keeps the layout that it opened with.
    ASSERT_TRUE(xdotool({"search", "--name", "^Zumlet$", "windowsize", "400", "225", "windowmove", "0", "0"}));

    ASSERT_TRUE(pressUntil({"z"}, [&] { return field(GameVars::SAVED_SETTINGS_ID, GAMES_STARTED) > 1; }));
    ASSERT_TRUE(openAndCloseMenu());
    EXPECT_TRUE(eventually([&] { return coloursOnScreen() > 500; }));

    // The score is saved when the first stage is over. The bomb key closes a menu that a late Escape has opened.
    xdotool({"key", "x", "keydown", "z"});
    ASSERT_TRUE(eventually([&] { return field(GameVars::SAVED_GAME, SCORE) > 0; }, 480s)) << game.output();
    xdotool({"keyup", "z"});

    // Through the tally into the next stage; then the menu, the button at its top right, and the first answer.
    ASSERT_TRUE(pressUntil({"z", "z", "z", "z", "x", "x", "Escape", "Right", "Return", "Shift_L", "Return"},
                           [&] { return game.exitStatus().has_value(); }));
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(game.output(), "");
}

TEST_P(WindowTest, WithoutADisplayItSaysSoAndFails) {
    Program game = startGame();
    EXPECT_EQ(game.waitForExit(), EXIT_FAILURE);
    EXPECT_EQ(game.output(), "zumlet: Cannot open a window: no display is available\n");
}

INSTANTIATE_TEST_SUITE_P(, WindowTest, testing::Values(Build{"zumlet", false}, Build{"zumlet-store", true}));

struct Fit {
    std::string program;
    std::string display;
    std::string window;  ///< Where it lies: its size and the place of its top left corner.

    friend void PrintTo(const Fit& fit, std::ostream* out) { *out << fit.program << " on " << fit.display; }
};

class WindowFitTest : public testing::TestWithParam<Fit> {
protected:
    WindowFitTest() { fs::create_directories(folder); }
    ~WindowFitTest() override { fs::remove_all(folder); }

    const fs::path folder = fs::path(testing::TempDir()) / fmt::format("zumlet-fit-{}", ::getpid());
};

TEST_P(WindowFitTest, TheWindowLiesOnTheDisplay) {
    Program server(xServer(folder, GetParam().display), {}, folder / "display");
    ASSERT_TRUE(startsUp(server)) << "Xvfb does not start";
    const std::string display = displayOf(server);
    Program game({ZUMLET_PROGRAMS_DIR "/" + GetParam().program},
                 {display, "XDG_DATA_HOME=" + folder.string(), "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2"},
                 folder / "game.log");

    std::string found;
    ASSERT_TRUE(eventually([&] {
        Program ask({"xdotool", "search", "--onlyvisible", "--name", "^Zumlet$", "getwindowgeometry", "--shell"},
                    {display}, folder / "xdotool.log");
        if (ask.waitForExit() != 0) return game.exitStatus().has_value();
        std::map<std::string, std::string> values;
        const std::string said = ask.output();
        for (const auto line : Strings::split(said, "\n")) {
            const auto words = Strings::split(line, "=");
            if (words.size() == 2) values[std::string(words[0])] = words[1];
        }
        found = fmt::format("{}x{}+{}+{}", values["WIDTH"], values["HEIGHT"], values["X"], values["Y"]);
        return true;
    }));
    ASSERT_FALSE(game.exitStatus()) << game.output();
    EXPECT_EQ(found, GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(, WindowFitTest,
                         testing::Values(Fit{"zumlet", "800x480", "800x480+0+0"},
                                         Fit{"zumlet", "1920x1080", "1280x720+320+180"},
                                         Fit{"zumlet-mobile", "1024x600", "1024x600+0+0"}));

}  // namespace
}  // namespace zumlet
