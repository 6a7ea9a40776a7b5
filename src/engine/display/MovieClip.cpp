/*
 * Shows a run of frames by replacing the inherited texture whenever the runtime's frame signal
 * moves the playhead. The connection to that signal is itself the playing state.
 */
#include "engine/display/MovieClip.h"

#include "engine/runtime/Runtime.h"

namespace zumlet {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond, bool looping)
    : fps(framesPerSecond), loops(looping) {
    setFrames(std::move(frames));
    play();
}

void MovieClip::setFrames(std::vector<Texture> frames) {
    _frames = std::move(frames);
    _playhead = {};
    showFrame();
}

void MovieClip::play() {
    if (isPlaying() || _playhead.hasFinished()) return;
    _clock = Runtime::current().frame.connect([this](double seconds) { advance(seconds); });
}

void MovieClip::restart() {
    _playhead = {};
    showFrame();
    play();
}

void MovieClip::advance(double seconds) {
    const bool ended = _playhead.advance(seconds * fps, _frames.size(), loops);
    showFrame();
    if (_playhead.hasFinished()) pause();
    // Emitted last, when a clip that has finished is already paused, so a listener that calls
    // `restart` connects the clock afresh.
    if (ended) completed.emit();
}

void MovieClip::showFrame() {
    texture = _frames.empty() ? Texture() : _frames[_playhead.frame()];
}

}  // namespace zumlet
