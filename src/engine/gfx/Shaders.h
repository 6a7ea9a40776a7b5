#pragma once

#include <array>
#include <cstddef>

namespace zumlet {

/// Each is as small as it can be: a software renderer pays for every instruction at every pixel.
enum class Shader {
    Texture,
    TextureEvenTint,
    TextureVertexTint,
    EvenTint,
    VertexTint,
    ColorMatrix,           ///< Arguments: the three rows.
    Blur,                  ///< Arguments: {offset u, offset v}.
    Silhouette,            ///< Arguments: {red, green, blue, strength}.
    Displacement,          ///< Arguments: {map scale u, v, map offset u, v}, {reach u, v}, {lowest u, v, highest u, v}.
    UntintedDisplacement,  ///< The same at full strength.
    /// The same at full strength, where it is sure to read within the picture and its reads are opaque.
    OpaqueDisplacement,
    Scanline,  ///< Arguments: {lines per v}.
    /// Recolours an opaque picture by a matrix that weighs each channel alike in every other, such as greying,
    /// sharpening and brightening make: {weight of a channel in itself}, {weights of red, green and blue, offset}. The
    /// target cuts the colours at black and white.
    OpaqueColorMatrix,
    // The first five again, recoloured as `ColorMatrix` does, with its arguments: a layer that only changes colours
    // is drawn straight into its parent that way, in place of a pass of its own.
    TextureRecoloured,
    TextureEvenTintRecoloured,
    TextureVertexTintRecoloured,
    EvenTintRecoloured,
    VertexTintRecoloured,
};

/// The same drawing, recoloured.
Shader recoloured(Shader plain);

using Vec4 = std::array<float, 4>;
using ShaderArguments = std::array<Vec4, 3>;

enum VertexAttribute : unsigned { POSITION_ATTRIBUTE, UV_ATTRIBUTE, TINT_ATTRIBUTE };

/// The programs of one GL context, each compiled when it is first needed.
class Shaders {
public:
    Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    /// `projection` scales and then shifts a position into clip space.
    void use(Shader shader, const Vec4& projection, const Vec4& tint, const ShaderArguments& arguments);

private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
        int tint = -1;
        int arguments = -1;
    };

    static Program build(Shader shader);

    std::array<Program, static_cast<std::size_t>(Shader::VertexTintRecoloured) + 1> _programs;
    int _context;
};

}  // namespace zumlet
