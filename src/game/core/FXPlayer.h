#pragma once

#include <string_view>

#include "engine/audio/SoundManager.h"

namespace zumlet {

/// Plays one-shot sound effects. Playing one that is still sounding starts it again.
class FXPlayer {
public:
    FXPlayer(SoundManager& sound, double volume) : _sound(sound), _volume(volume) {}

    void play(std::string_view id, double pan = 0) {
        if (_volume > 0) _sound.play(id, _volume, SoundManager::ONCE, pan);
    }
    void stop(std::string_view id) { _sound.stop(id); }

    /// From the next effect on.
    void setVolumen(double volume) { _volume = volume; }

private:
    SoundManager& _sound;
    double _volume;
};

}  // namespace zumlet
