#pragma once

#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Playhead.h"

namespace zumlet {

/// An image that runs through its frames by the runtime's clock, also while the game loop is stopped. It plays from
/// the moment it is made, and costs nothing while stopped.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames = {}, double framesPerSecond = 12, bool looping = true);

    double fps;
    bool loops;

    /// At the end of every run.
    Signal<> completed;

    /// Shows the first of the new frames.
    void setFrames(std::vector<Texture> frames);

    void play();
    void pause() { _clock.disconnect(); }

    /// Plays from the first frame.
    void restart();

    bool isPlaying() const { return _clock.connected(); }
    std::size_t currentFrame() const { return _playhead.frame(); }
    std::size_t frameCount() const { return _frames.size(); }

private:
    void advance(double seconds);
    void showFrame();

    std::vector<Texture> _frames;
    Playhead _playhead;
    Connection _clock;
};

}  // namespace zumlet
