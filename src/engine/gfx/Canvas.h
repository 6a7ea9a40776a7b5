#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Shaders.h"
#include "engine/gfx/Surface.h"

namespace zumlet {

/// How the quads of one draw call are drawn.
struct Brush {
    Shader shader = Shader::Texture;
    ShaderArguments arguments{};
    GlTexture* texture = nullptr;
    Sampling sampling = Sampling::Smooth;
    GlTexture* map = nullptr;
    DrawList::Tint tint{255, 255, 255, 255};
    std::optional<BlendMode> blendMode;  ///< Without one, the quads replace what was there.
    std::optional<Rect> clip;
};

/// Issues the draw calls. Every position it is given is in pixels of the window, whichever surface it draws into.
class Canvas {
public:
    Canvas();

    void setSurface(const Surface& surface);

    /// Makes the whole surface transparent black.
    void clear();
    void fill(const Rect& area, Color color);

    void add(const DrawList::Quad& quad);

    /// Adds a quad that shows another surface over the area it stands for, moved by `offset`.
    void add(const Surface& source, Point offset = {});

    /// Draws the quads added since the last time.
    void draw(const Brush& brush);

    int takeDrawCalls() { return std::exchange(_drawCalls, 0); }

private:
    void clipTo(const std::optional<Rect>& clip);

    Shaders _shaders;
    Surface _surface;
    Vec4 _projection{};
    std::vector<DrawList::Vertex> _vertices;
    bool _upright = true;  ///< Whether every quad added since the last draw is an upright rectangle.
    /// Whether the last draw, and so every draw since the renderer was last handed those of the other kind, was of
    /// upright rectangles through a shader that stays with the plain ones.
    bool _drewPlain = true;
    int _drawCalls = 0;
};

/// Narrows reals for a shader.
inline Vec4 vec4(double x, double y = 0, double z = 0, double w = 0) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

}  // namespace zumlet
