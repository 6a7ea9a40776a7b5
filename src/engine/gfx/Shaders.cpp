/*
 * Puts together the GLSL text of each shader, compiles it on first use and keeps the program with
 * its uniform locations in a slot numbered by the enum. A fragment shader is a precision define, a
 * shared head and a short body, in that order. Colours are premultiplied by alpha, so the bodies
 * that recolour or brighten a translucent picture cap its channels at alpha. Program names belong
 * to the context that was current when the object was made.
 */
#include "engine/gfx/Shaders.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/gfx/GlTexture.h"
#include "engine/runtime/Log.h"

namespace zumlet {
namespace {

constexpr const char* VERTEX_SOURCE = R"(
    attribute vec2 position;
    attribute vec2 cornerUv;
    attribute vec4 cornerTint;
    uniform vec4 projection;
    varying vec2 uv;
    varying vec4 vertexTint;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        uv = cornerUv;
        vertexTint = cornerTint;
    })";

/// The displacement's map moves with the picture, so where to read it is found at the corners, not at every pixel.
constexpr const char* MAP_VERTEX_SOURCE = R"(
    attribute vec2 position;
    attribute vec2 cornerUv;
    uniform vec4 projection;
    uniform vec4 arguments[3];
    varying vec2 uv;
    varying vec2 mapUv;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        uv = cornerUv;
        mapUv = cornerUv * arguments[0].xy + arguments[0].zw;
    })";

// PICTURE_PRECISION must be defined ahead of this text. It may name FULL before FULL exists, as
// macros are expanded where they are used. Uniforms that a body leaves unread get location -1,
// which glUniform calls ignore.
constexpr const char* FRAGMENT_HEAD = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
#define FULL highp
#else
    precision mediump float;
#define FULL mediump
#endif
    uniform PICTURE_PRECISION sampler2D picture;
    uniform sampler2D map;
    uniform vec4 tint;
    uniform vec4 arguments[3];
    varying vec2 uv;
    varying vec4 vertexTint;
)";

/// The offset is weighted by alpha, so the colour never has to be divided by it.
constexpr const char* RECOLOUR = R"(
            vec3 rgb = vec3(dot(arguments[0], c), dot(arguments[1], c), dot(arguments[2], c));
            gl_FragColor = vec4(clamp(rgb, 0.0, c.a), c.a);)";

// Gives the statements inside main(). A body may read mapUv only if build() counts the shader as
// mapped, and vertexTint only if it does not, since each vertex shader writes just one of the two.
std::string fragmentBody(Shader shader) {
    switch (shader) {
        case Shader::TextureRecoloured: return std::string("vec4 c = texture2D(picture, uv);") + RECOLOUR;
        case Shader::TextureEvenTintRecoloured:
            return std::string("vec4 c = texture2D(picture, uv) * tint;") + RECOLOUR;
        case Shader::TextureVertexTintRecoloured:
            return std::string("vec4 c = texture2D(picture, uv) * vertexTint;") + RECOLOUR;
        case Shader::EvenTintRecoloured: return std::string("vec4 c = tint;") + RECOLOUR;
        case Shader::VertexTintRecoloured: return std::string("vec4 c = vertexTint;") + RECOLOUR;
        case Shader::Texture: return "gl_FragColor = texture2D(picture, uv);";
        case Shader::TextureEvenTint: return "gl_FragColor = texture2D(picture, uv) * tint;";
        case Shader::TextureVertexTint: return "gl_FragColor = texture2D(picture, uv) * vertexTint;";
        case Shader::EvenTint: return "gl_FragColor = tint;";
        case Shader::VertexTint: return "gl_FragColor = vertexTint;";
        // The matrix works on the untinted picture and the tint comes last, whereas the recoloured
        // shaders above tint first. With a row {1, 0, 0, 0.2}, red 0.3 at alpha 0.5 becomes 0.3 +
        // 0.2 * 0.5 = 0.4, below the cap of 0.5.
        case Shader::ColorMatrix:
            return R"(
            vec4 c = texture2D(picture, uv);
            vec3 rgb = vec3(dot(arguments[0], c), dot(arguments[1], c), dot(arguments[2], c));
            gl_FragColor = vec4(clamp(rgb, 0.0, c.a), c.a) * tint;)";
        case Shader::OpaqueColorMatrix:
            return R"(
            vec3 c = texture2D(picture, uv).rgb;
            gl_FragColor = vec4(c * arguments[0].x + (dot(c, arguments[1].rgb) + arguments[1].a), 1.0);)";
        // Averages four reads at the corners of a box around the pixel: for offsets 0.01 and 0.02
        // they lie 0.01 to either side and 0.02 above and below. The weights add up to 1, so an
        // even area keeps its colour.
        case Shader::Blur:
            return R"(
            vec2 a = arguments[0].xy;
            vec2 b = vec2(a.x, -a.y);
            gl_FragColor = 0.25 * (texture2D(picture, uv + a) + texture2D(picture, uv - a) +
                                   texture2D(picture, uv + b) + texture2D(picture, uv - b));)";
        // Strength multiplies the alpha before the cap: at strength 2, alpha 0.3 becomes 0.6 and
        // 0.7 becomes 1.
        case Shader::Silhouette:
            return R"(
            float alpha = min(texture2D(picture, uv).a * arguments[0].a, 1.0);
            gl_FragColor = vec4(arguments[0].rgb, 1.0) * alpha * tint;)";
        // A map value of 0.5 leaves the pixel in place. A reach of 0.1 moves the read by at most
        // 0.05 either way.
        case Shader::OpaqueDisplacement:
            return R"(
            float shift = texture2D(map, mapUv).r - 0.5;
            gl_FragColor = texture2D(picture, uv + shift * arguments[1].xy);)";
        case Shader::UntintedDisplacement:
            return R"(
            float shift = texture2D(map, mapUv).r - 0.5;
            gl_FragColor = texture2D(picture, clamp(uv + shift * arguments[1].xy, arguments[2].xy, arguments[2].zw));)";
        case Shader::Displacement:
            return R"(
            float shift = texture2D(map, mapUv).r - 0.5;
            vec2 from = clamp(uv + shift * arguments[1].xy, arguments[2].xy, arguments[2].zw);
            gl_FragColor = texture2D(picture, from) * tint;)";
        // Each line has one dark and one bright band. Where uv.y times the line count is 0.25,
        // fract gives 0.5 and the light is lowest, 0.5; at 0.75, fract gives 0 and the light is
        // 1.15, which the cap at alpha keeps valid.
        case Shader::Scanline:
            return R"(
            vec4 c = texture2D(picture, uv);
            float light = mix(0.5, 1.15, smoothstep(0.25, 0.75, abs(2.0 * fract(uv.y * arguments[0].x + 0.25) - 1.0)));
            gl_FragColor = vec4(min(c.rgb * light, c.a), c.a) * tint;)";
    }
    return "";
}

/// A plain or evenly tinted picture is read at full precision: read at the samplers' low one, its colours are
/// converted on their way out, and the software renderer would not take the fast path that such drawing can take. The
/// others keep the low one: the vertex tint's fast path mixes up the tint with the picture's position there.
const char* picturePrecision(Shader shader) {
    const bool plain = shader == Shader::Texture || shader == Shader::TextureEvenTint;
    return plain ? "#define PICTURE_PRECISION FULL\n" : "#define PICTURE_PRECISION lowp\n";
}

// Deleting an attached stage merely marks it: it goes with its program, so deleting the program
// frees everything. A stage that fails to compile shows up as a failed link.
void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

void link(GLuint program) {
    // Attribute slots take effect at linking, so they must be bound before it. Fixed slots let one
    // vertex layout serve every program; a name that a shader lacks, such as cornerTint in the
    // mapped ones, does no harm.
    glBindAttribLocation(program, POSITION_ATTRIBUTE, "position");
    glBindAttribLocation(program, UV_ATTRIBUTE, "cornerUv");
    glBindAttribLocation(program, TINT_ATTRIBUTE, "cornerTint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logError("A shader could not be built: {}", reason.data());
}

}  // namespace

// Any other shader comes back unchanged, including one already recoloured.
Shader recoloured(Shader plain) {
    switch (plain) {
        case Shader::Texture: return Shader::TextureRecoloured;
        case Shader::TextureEvenTint: return Shader::TextureEvenTintRecoloured;
        case Shader::TextureVertexTint: return Shader::TextureVertexTintRecoloured;
        case Shader::EvenTint: return Shader::EvenTintRecoloured;
        case Shader::VertexTint: return Shader::VertexTintRecoloured;
        default: return plain;
    }
}

Shaders::Shaders() : _context(GlContext::current().serial) {}

Shaders::~Shaders() {
    // In another context these names could belong to other programs. Slots never built hold 0,
    // which glDeleteProgram ignores.
    if (_context != GlContext::current().serial) return;
    for (const Program& program : _programs) glDeleteProgram(program.name);
}

Shaders::Program Shaders::build(Shader shader) {
    const GLuint name = glCreateProgram();
    const bool mapped = shader == Shader::Displacement || shader == Shader::UntintedDisplacement ||
                        shader == Shader::OpaqueDisplacement;
    attach(name, GL_VERTEX_SHADER, mapped ? MAP_VERTEX_SOURCE : VERTEX_SOURCE);
    std::string fragment = picturePrecision(shader);
    fragment += FRAGMENT_HEAD;
    if (mapped) fragment += "varying vec2 mapUv;";
    fragment += "void main() {" + fragmentBody(shader) + "}";
    attach(name, GL_FRAGMENT_SHADER, fragment.c_str());
    link(name);
    // glUniform1i writes to the program in use, so this must come first. The map is read from
    // texture unit 1, while the picture stays on unit 0, the default.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "map"), 1);
    return {name, glGetUniformLocation(name, "projection"), glGetUniformLocation(name, "tint"),
            glGetUniformLocation(name, "arguments")};
}

void Shaders::use(Shader shader, const Vec4& projection, const Vec4& tint, const ShaderArguments& arguments) {
    Program& program = _programs[static_cast<std::size_t>(shader)];
    if (program.name == 0) program = build(shader);
    glUseProgram(program.name);
    glUniform4fv(program.projection, 1, projection.data());
    glUniform4fv(program.tint, 1, tint.data());
    // The three vectors lie one after another, so the first one's address serves for all twelve
    // floats.
    glUniform4fv(program.arguments, std::tuple_size_v<ShaderArguments>, arguments.front().data());
}

}  // namespace zumlet
