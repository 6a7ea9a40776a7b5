#include "engine/sdl/Speakers.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

constexpr Uint16 BLOCK_FRAMES = 1024;
/// The drivers that reach a sound server, which may play elsewhere than on a card of this machine.
constexpr std::string_view SERVER_DRIVERS[] = {"pipewire", "pulseaudio", "jack"};

bool hasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::stringstream text;
    text << cards.rdbuf();
    return listsSoundCard(text.str());
}

/// Without a card, the drivers of the devices themselves would only print a page of complaints before they fail; the
/// player hears no difference if they are not asked. With a card, or with a driver that the player chose, SDL chooses.
bool startAudio() {
    if (!SDL_getenv("SDL_AUDIODRIVER") && !hasSoundCard()) {
        std::string servers;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const std::string_view driver = SDL_GetAudioDriver(i);
            if (std::ranges::find(SERVER_DRIVERS, driver) == std::end(SERVER_DRIVERS)) continue;
            servers += (servers.empty() ? "" : ",") + std::string(driver);
        }
        if (servers.empty() || !SDL_SetHint(SDL_HINT_AUDIODRIVER, servers.c_str())) {
            SDL_SetError("no sound card, and no sound server");
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
        SDL_SetError("no sound card, and no sound server answers");
        return false;
    }
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

bool listsSoundCard(std::string_view cards) {
    // Each card's first line starts with its number; without one the kernel writes "--- no soundcards ---".
    const std::size_t start = cards.find_first_not_of(' ');
    return start != std::string_view::npos && cards[start] >= '0' && cards[start] <= '9';
}

Speakers::~Speakers() {
    if (_opener.joinable()) _opener.join();
    if (_device != 0) SDL_CloseAudioDevice(_device);
}

void Speakers::open() {
    _opener = std::thread([this] {
        openDevice();
        // SDL keeps its error texts per thread, and frees them for its own threads only.
        SDL_TLSCleanup();
    });
}

void Speakers::openDevice() {
    SDL_AudioSpec format{};
    format.freq = Mp3Stream::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = Mp3Stream::CHANNELS;
    format.samples = BLOCK_FRAMES;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* block, int bytes) {
        static_cast<Mixer*>(source)->render(
            {reinterpret_cast<float*>(block), static_cast<std::size_t>(bytes) / sizeof(float)});
    };

    if (startAudio()) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
        logInfo("Playing without sound: {}", SDL_GetError());
        mixer.shutDown();
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

}  // namespace zumlet
