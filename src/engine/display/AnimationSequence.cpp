/*
 * Steps through the frames of one named animation at a time and draws the frame it has reached. A
 * single playhead serves whichever animation is current, so switching has to reset it. `add` turns
 * away animations without frames, so once the list is not empty `_current` names one that has a
 * picture, and the other methods need only check for an empty list.
 */
#include "engine/display/AnimationSequence.h"

#include <algorithm>

namespace zumlet {

void AnimationSequence::add(std::string name, std::vector<Texture> frames, double fps, bool loops) {
    if (!frames.empty()) _animations.push_back({std::move(name), std::move(frames), fps, loops});
}

bool AnimationSequence::has(std::string_view name) const {
    return std::ranges::find(_animations, name, &Animation::name) != _animations.end();
}

void AnimationSequence::play(std::string_view name) {
    if (name == current()) return;
    const auto found = std::ranges::find(_animations, name, &Animation::name);
    if (found == _animations.end()) return;
    _current = static_cast<std::size_t>(found - _animations.begin());
    restart();
}

void AnimationSequence::advance(double seconds) {
    if (_animations.empty()) return;
    const Animation& animation = _animations[_current];
    // The playhead counts in frames, not seconds: half a second at 12 frames per second moves it
    // by 6.
    if (_playhead.advance(seconds * animation.fps, animation.frames.size(), animation.loops)) {
        completed.emit(animation.name);
    }
}

std::string_view AnimationSequence::current() const {
    return _animations.empty() ? std::string_view() : _animations[_current].name;
}

Rect AnimationSequence::localBounds() const {
    if (_animations.empty()) return {};
    const Texture& frame = _animations[_current].frames[_playhead.frame()];
    const double shift = centred ? -0.5 : 0;
    // A centred frame of 40 by 20 gives -20, -10, 40, 20.
    return {frame.width() * shift, frame.height() * shift, frame.width(), frame.height()};
}

void AnimationSequence::drawContent(DrawList& list, const DrawState& state) const {
    if (_animations.empty()) return;
    // Named with its class so that a subclass with other bounds does not shift the picture.
    const Rect area = AnimationSequence::localBounds();
    DrawState shifted = state;
    shifted.transform = state.transform * Transform{.tx = area.x, .ty = area.y};
    list.addTexture(_animations[_current].frames[_playhead.frame()], shifted, color);
}

}  // namespace zumlet
