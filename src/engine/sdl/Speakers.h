#pragma once

#include <cstdint>
#include <string_view>
#include <thread>

#include "engine/audio/Mixer.h"

namespace zumlet {

/// Whether the kernel's list of sound cards (as /proc/asound/cards gives it) names one.
bool listsSoundCard(std::string_view cards);

/// The system's audio device, fed by a mixer. Without a device the game is silent and otherwise the same.
class Speakers {
public:
    Speakers() = default;
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Opens the device on a thread of its own, since that can take long. SDL's other parts must be up by then: it
    /// cannot start two of them at once.
    void open();

    Mixer mixer;

private:
    void openDevice();

    std::thread _opener;
    std::uint32_t _device = 0;
};

}  // namespace zumlet
