#include "engine/sdl/Speakers.h"

#include <SDL.h>

#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

constexpr Uint16 BLOCK_FRAMES = 1024;

}  // namespace

Speakers::~Speakers() {
    if (_opener.joinable()) _opener.join();
    if (_device != 0) SDL_CloseAudioDevice(_device);
}

void Speakers::open() {
    _opener = std::thread([this] { openDevice(); });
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

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
        logInfo("Playing without sound: {}", SDL_GetError());
        mixer.shutDown();
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

}  // namespace zumlet
