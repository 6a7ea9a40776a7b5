#include "engine/gfx/Canvas.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/runtime/Convert.h"

namespace zumlet {
namespace {

void setBlending(std::optional<BlendMode> mode) {
    if (!mode) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (*mode) {
        case BlendMode::Inherit:
        case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Add: return glBlendFunc(GL_ONE, GL_ONE);
        case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case BlendMode::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// The software renderer draws a tile on its fast path only if all that is drawn there in one batch of work is upright
/// rectangles read through a plain shader, and any other draw there sends the whole tile to its general path. Such
/// draws are handed to it apart, so that they spoil only the tiles of their own. A picture recoloured straight into
/// its parent through the recoloured twin of a plain shader stays with the plain ones: a menu page's rows, drawn so
/// in many small draws, cost more handed apart.
bool staysWithPlain(Shader shader) {
    switch (shader) {
        case Shader::Texture:
        case Shader::TextureEvenTint:
        case Shader::TextureRecoloured:
        case Shader::TextureEvenTintRecoloured: return true;
        default: return false;
    }
}

Vec4 fromBytes(int red, int green, int blue, int alpha) {
    return vec4(red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0);
}

}  // namespace

Canvas::Canvas() {
    glDisable(GL_DITHER);
    for (const auto attribute : {POSITION_ATTRIBUTE, UV_ATTRIBUTE, TINT_ATTRIBUTE})
        glEnableVertexAttribArray(attribute);
}

void Canvas::setSurface(const Surface& surface) {
    if (GlContext::current().hoardsTextures && surface.texture != _surface.texture) glFinish();
    _surface = surface;
    if (surface.texture) {
        surface.texture->bindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, surface.size().width, surface.size().height);

    // A texture keeps its top row first, like a picture file; the window's first row is its lowest.
    const double up = surface.texture ? 1 : -1;
    const Transform toClipSpace = Transform{2, 0, 0, 2 * up, -1, -up} * surface.toUv();
    _projection = vec4(toClipSpace.a, toClipSpace.d, toClipSpace.tx, toClipSpace.ty);
}

void Canvas::clear() {
    clipTo(std::nullopt);
    // Some window systems show the desktop through a window's transparent pixels.
    glClearColor(0, 0, 0, _surface.texture ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Canvas::fill(const Rect& area, Color color) {
    clipTo(area);
    const auto [red, green, blue, alpha] = fromBytes(redOf(color), greenOf(color), blueOf(color), 255);
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Canvas::add(const DrawList::Quad& quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) _vertices.push_back(quad.corners[corner]);
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    _upright = _upright && quad.uprightArea() && topLeft.u == bottomLeft.u && topRight.u == bottomRight.u &&
               topLeft.v == topRight.v && bottomLeft.v == bottomRight.v && topLeft.tint == topRight.tint &&
               topLeft.tint == bottomRight.tint && topLeft.tint == bottomLeft.tint;
}

void Canvas::add(const Surface& source, Point offset) {
    add(DrawList::Quad::of(source.area, {.tx = offset.x, .ty = offset.y}, source.toUv().apply(source.area), {}));
}

void Canvas::draw(const Brush& brush) {
    if (_vertices.empty()) return;
    const auto [red, green, blue, alpha] = brush.tint;
    _shaders.use(brush.shader, _projection, fromBytes(red, green, blue, alpha), brush.arguments);
    if (brush.map) {
        glActiveTexture(GL_TEXTURE1);
        brush.map->bind(Sampling::SmoothRepeating);
        glActiveTexture(GL_TEXTURE0);
    }
    if (brush.texture) brush.texture->bind(brush.sampling);
    setBlending(brush.blendMode);
    clipTo(brush.clip);

    const DrawList::Vertex& first = _vertices.front();
    glVertexAttribPointer(POSITION_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    glVertexAttribPointer(UV_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
    glVertexAttribPointer(TINT_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, first.tint.data());
    // Quads of other shapes than upright rectangles, and other shaders, keep off the software renderer's fast path.
    const bool plain = _upright && staysWithPlain(brush.shader);
    if (GlContext::current().quadsPerDraw > 0 && std::exchange(_drewPlain, plain) != plain && _drawCalls > 0) {
        glFlush();
    }
    _upright = true;
    const auto count = static_cast<GLsizei>(_vertices.size());
    const int most = GlContext::current().quadsPerDraw;
    const GLsizei step = most > 0 ? 6 * most : count;
    for (GLsizei start = 0; start < count; start += step)
        glDrawArrays(GL_TRIANGLES, start, std::min(step, count - start));
    _vertices.clear();
    ++_drawCalls;
}

void Canvas::clipTo(const std::optional<Rect>& clip) {
    if (!clip || *clip == _surface.area) return glDisable(GL_SCISSOR_TEST);
    const Rect pixels = _surface.toPixels().apply(intersection(*clip, _surface.area));
    const int left = roundHalfUp(pixels.left());
    const int top = roundHalfUp(pixels.top());
    const int bottom = roundHalfUp(pixels.bottom());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, _surface.texture ? top : _surface.size().height - bottom, roundHalfUp(pixels.right()) - left,
              bottom - top);
}

}  // namespace zumlet
