/*
 * Lets states write a diary while the engine steps, so that one string shows the order of birth,
 * updates, timers and death. A state set between steps replaces the old one, and neither presses
 * nor timers pass over to it.
 */
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include "engine/runtime/Timer.h"
#include "engine/testhost/TestHost.h"

namespace zumlet {
namespace {

// Writes its life into a diary: born with a capital, updated with a dot or, on a press, a mark.
struct DiaryState : State {
    DiaryState(Engine& game, std::string& text, char letter) : engine(game), diary(text), initial(letter) {}
    ~DiaryState() override { diary += '~'; }

    void initialize() override {
        diary += initial;
        timer.once(0.1, [this] { diary += 't'; });
    }
    void update(double) override { diary += engine.input.justPressed("shoot") ? '!' : '.'; }

    Engine& engine;
    std::string& diary;
    char initial;
    Timer timer;
};

TEST(Engine, StatesChangeBetweenFramesAndInheritNothing) {
    std::string diary;
    TestHost host;
    Engine engine(host);
    engine.input.keyboard.bind('Z', "shoot");
    engine.setState(std::make_unique<DiaryState>(engine, diary, 'A'));
    engine.step();
    host.tapKey('Z');
    engine.step();
    EXPECT_EQ(diary, "A.!");

    engine.setState(std::make_unique<DiaryState>(engine, diary, 'B'));
    host.tapKey('Z');
    engine.step();
    // The tap came after B was set, yet B writes a dot. A is destroyed before B begins, and its
    // timer of 0.1 seconds, about six frames, has not rung.
    EXPECT_EQ(diary, "A.!~B.");

    engine.playing = false;
    for (int frame = 0; frame < 60; ++frame) engine.step();
    EXPECT_EQ(diary, "A.!~B.t") << "a stopped loop updates nothing, and only the living state's timer rings";
}

}  // namespace
}  // namespace zumlet
