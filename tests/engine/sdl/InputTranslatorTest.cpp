/*
 * Sends hand-made SDL events through the translator and writes what comes out of HostEvents as
 * lines of text. Comparing the whole list checks the order, and also that nothing else was said,
 * which matters for events that should stay unheard. The translator carries state from one event
 * to the next, such as the focus, the fingers that are down and whether a trigger counts as
 * pressed, so the order of sending is part of each test.
 */
#include "engine/sdl/InputTranslator.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zumlet {
namespace {

using testing::ElementsAre;

class InputTranslatorTest : public testing::Test {
protected:
    InputTranslatorTest() {
        // The dummy driver needs no display, and the override priority makes it win over a driver
        // named in the environment. It must be set before SDL_Init, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0);
        // Window size first, then the size positions are given in: twice as large, so a mouse at
        // 10,20 is heard at 20,40.
        translator.setSizes({100, 50}, {200, 100});
        listeners.push_back(events.key.connect([this](KeyEvent& key) { note("key {}", key.code); }));
        listeners.push_back(events.pointer.connect([this](const PointerEvent& pointer) {
            // Indexed by the value of the kind, so the words must stand in the order of the
            // enumeration.
            constexpr const char* KINDS[] = {"down", "move", "up", "cancel"};
            note("{} {} at {},{}", KINDS[static_cast<int>(pointer.kind)], pointer.id, pointer.position.x,
                 pointer.position.y);
        }));
        listeners.push_back(events.deactivated.connect([this] { note("deactivated"); }));
        listeners.push_back(events.activated.connect([this] { note("activated"); }));
    }

    ~InputTranslatorTest() override { SDL_Quit(); }

    template <typename... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        heard.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void send(const SDL_Event& event) { translator.translate(event, events); }

    HostEvents events;
    InputTranslator translator;
    std::vector<std::string> heard;
    std::vector<Connection> listeners;
};

TEST_F(InputTranslatorTest, LettersGoByTheirLabelWhereTheLayoutHasThem) {
    constexpr SDL_Keycode CYRILLIC_YA = 0x44f;
    const SDL_Keysym keys[] = {{SDL_SCANCODE_Y, SDLK_z},         {SDL_SCANCODE_Z, CYRILLIC_YA},
                               {SDL_SCANCODE_1, SDLK_AMPERSAND}, {SDL_SCANCODE_F11, SDLK_F11},
                               {SDL_SCANCODE_RALT, SDLK_RALT},   {SDL_SCANCODE_HOME, SDLK_HOME}};
    for (const SDL_Keysym& pressed : keys) send({.key = {.type = SDL_KEYDOWN, .keysym = pressed}});
    // Six keys give five lines. The key labelled z gives 90 wherever it sits; a Cyrillic label has
    // no such code, so the place of the key decides, 90 again. The 1 key labelled with an
    // ampersand counts as 49, and Home is not passed on.
    EXPECT_THAT(heard, ElementsAre("key 90", "key 90", "key 49", "key 122", "key 18"));
}

TEST_F(InputTranslatorTest, TheMouseIsATouchWhileItsButtonIsDownAndTheWindowHasTheFocus) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    // No button is down yet, so this motion is not heard.
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 15, .y = 20}});
    // Losing the focus ends the touch where it last was, before the deactivation is told. The
    // button's own release comes afterwards and is not heard again.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    EXPECT_THAT(heard, ElementsAre("down 0 at 20,40", "move 0 at 30,40", "cancel 0 at 30,40", "deactivated"));
}

TEST_F(InputTranslatorTest, EachFingerKeepsItsPointer) {
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 900, .x = 0.25F}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 901, .x = 0.5F}});
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 900, .x = 0.25F}});
    send({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 901, .x = 0.75F}});
    // Fingers get small numbers from 1, as 0 is the mouse. Finger 901 stays 2 after the first has
    // gone. SDL gives their places as fractions, so 0.25 of a width of 200 is 50.
    EXPECT_THAT(heard, ElementsAre("down 1 at 50,0", "down 2 at 100,0", "up 1 at 50,0", "move 2 at 150,0"));
}

TEST_F(InputTranslatorTest, APadIsHeardFromPluggingToUnplugging) {
    listeners.push_back(events.padAdded.connect([this](int) { note("added"); }));
    listeners.push_back(events.padRemoved.connect([this](int) { note("removed"); }));
    listeners.push_back(events.padButton.connect(
        [this](int, PadButton button, bool down) { note("{} {}", button == PadButton::R2 ? "R2" : "other", down); }));
    listeners.push_back(events.padStick.connect([this](int, PadStick, Point tilt) { note("{},{}", tilt.x, tilt.y); }));
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 15, 0);
    // SDL names a pad by its device index when it is added, but by this instance id in the later
    // events.
    const int id = SDL_JoystickGetDeviceInstanceID(device);
    const auto move = [&](Uint8 axis, Sint16 value) {
        send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .which = id, .axis = axis, .value = value}});
    };

    send({.cdevice = {.type = SDL_CONTROLLERDEVICEADDED, .which = device}});
    // The trigger becomes a button: 2000 is too little, 20000 presses it, 30000 is no second
    // press, and 11000 already lets it go.
    for (const Sint16 pull : {2000, 20000, 30000, 11000, 0}) move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pull);
    move(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    // The lowest axis value is -32768 and the highest 32767, yet both ends come out as a full 1.
    // The x of the earlier event is kept, hence "1,-1".
    move(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    send({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED, .which = id}});
    EXPECT_THAT(heard, ElementsAre("added", "R2 true", "R2 false", "1,0", "1,-1", "removed"));
}

}  // namespace
}  // namespace zumlet
