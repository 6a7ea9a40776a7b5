#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Node.h"
#include "engine/display/Playhead.h"

namespace zumlet {

/// An actor's picture: several named animations, one of them playing. It moves only when its owner calls `advance`, so
/// it stops with the game loop. Switching and advancing allocate nothing.
class AnimationSequence : public Node {
public:
    AnimationSequence() { touchable = false; }

    /// Whether each frame has its middle at the origin, whatever its size, rather than its top left corner.
    bool centred = true;
    Color color = 0xFFFFFF;

    /// At the end of every run, looping or not, with the animation's name.
    Signal<std::string_view> completed;

    /// The first one added plays until another is asked for. One without frames is left out.
    void add(std::string name, std::vector<Texture> frames, double fps, bool loops);
    bool has(std::string_view name) const;

    /// Starts an animation from its first frame, unless it is the current one. An unknown name changes nothing.
    void play(std::string_view name);

    /// Takes the current animation back to its first frame.
    void restart() { _playhead = {}; }

    void advance(double seconds);

    std::string_view current() const;
    std::size_t currentFrame() const { return _playhead.frame(); }

    /// Whether an animation that does not loop has reached its end.
    bool hasFinished() const { return _playhead.hasFinished(); }

    Rect localBounds() const override;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    struct Animation {
        std::string name;
        std::vector<Texture> frames;
        double fps;
        bool loops;
    };

    std::vector<Animation> _animations;
    std::size_t _current = 0;
    Playhead _playhead;
};

}  // namespace zumlet
