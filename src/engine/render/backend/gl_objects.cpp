/*
 * Builds shader programs from text read up front, and sets up the buffers that a scene is drawn
 * into, read from and copied out of. Each program joins its sources from the library's map, and
 * one that fails to build is swapped for one that draws nothing. A target is used in the order
 * BindScene, Resolve, then Present or Read, because with multisampling the picture those two take
 * from is filled only by Resolve. Most functions act on whatever the context has bound and leave
 * their own bindings behind, so the order of calls matters.
 */
#include "engine/render/backend/gl_objects.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine::gl {
namespace {

using InfoLog = std::array<char, 1024>;

/// Every OpenGL ES 3 driver offers this many.
constexpr int kSamples = 4;

constexpr std::string_view kPrelude = "view.glsl";

/// What a program that failed is replaced by: every vertex lies beyond the far plane, so nothing is drawn.
constexpr std::string_view kNothingVertex =
    "#version 300 es\nvoid main() { gl_Position = vec4(0.0, 0.0, 2.0, 1.0); }\n";
constexpr std::string_view kNothingFragment =
    "#version 300 es\nprecision mediump float;\nout vec4 color;\nvoid main() { discard; }\n";

/// Throws `std::runtime_error`, naming the file, when the source does not compile.
void AttachShader(GLuint program, GLenum stage, const std::string& source, std::string_view file) {
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attached and given up before the result is checked, so that a throw below leaks nothing: the
    // caller deletes the program, and the shader goes with it.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached: see `DetachShaders`.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Zeroed, so that it reads as an empty text if the driver writes nothing; a longer log is cut
    // to 1023 characters and a terminator.
    InfoLog problems{};
    glGetShaderInfoLog(shader, problems.size(), nullptr, problems.data());
    throw std::runtime_error(fmt::format("Cannot compile {}: {}", file, problems.data()));
}

void AttachShader(GLuint program, GLenum stage, const ShaderLibrary& shaders, const std::string& file,
                  const std::string& defines) {
    const std::string source = fmt::format("#version 300 es\n{}{}\n#line 1\n{}", defines,
                                           shaders.Source(kPrelude), shaders.Source(file));
    AttachShader(program, stage, source, file);
}

/// Once a program is linked, its shaders are of no more use, and freed when they are detached.
void DetachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    GLsizei count = 0;
    glGetAttachedShaders(program, GLsizei(shaders.size()), &count, shaders.data());
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, shaders[std::size_t(i)]);
}

void Link(GLuint program, std::string_view name) {
    // Locations take effect only at linking, so they are bound before it. With the same ones in
    // every program, one vertex layout serves them all; a name the shader lacks does no harm.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kNormal, "normal");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    // Done before the result is looked at, so a failed link lets go of its shaders too. The status
    // and the log belong to the program and can still be read.
    DetachShaders(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog problems{};
    glGetProgramInfoLog(program, problems.size(), nullptr, problems.data());
    throw std::runtime_error(fmt::format("Cannot link the {} shaders: {}", name, problems.data()));
}

// Works on the framebuffer bound to GL_FRAMEBUFFER. Zero samples give an ordinary buffer with one
// value a pixel.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void AttachTexture(GLenum attachment, GLuint image, GLenum format, glm::ivec2 size, Texture::Filter filter) {
    glBindTexture(GL_TEXTURE_2D, image);
    // This storage is fixed: an image can be given it only once, and has a single level, so the
    // filter must not be the mipmapped one.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(filter, Texture::Wrap::Clamp);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, image, 0);
}

void CheckComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
}

// Leaves different framebuffers bound for reading and for drawing. From a multisampled source the
// blit averages the samples, for which OpenGL ES 3 demands equal formats and equal rectangles:
// hence RGBA8 on both sides and an origin of zero in `Resolve`.
void Copy(GLuint from, GLuint to, glm::ivec2 origin, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const glm::ivec2 end = origin + size;
    glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// The bound vertex array records the layout together with the buffer now bound to GL_ARRAY_BUFFER,
// so both must be bound beforehand.
void DescribeAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    const auto point = [&](GLint parts, GLenum type, GLboolean normalised) {
        glVertexAttribPointer(attribute, parts, type, normalised, GLsizei(stride), BufferOffset(offset));
    };
    if (attribute == kNormal) {
        // The packed type is accepted only with four parts; the fourth is the two bits left over.
        point(4, GL_INT_2_10_10_10_REV, GL_TRUE);
    } else if (attribute == kColor) {
        point(components, GL_UNSIGNED_BYTE, GL_TRUE);
    } else {
        point(components, GL_FLOAT, GL_FALSE);
    }
}

// The start is counted in indices and turned into bytes: index 6 lies at byte 24.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void SetSampling(Texture::Filter filter, Texture::Wrap wrap) {
    const GLint enlarging = filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Only shrinking can use mipmaps, so a mipmapped texture is enlarged linearly. It also needs
    // its full chain of levels, or it is incomplete and samples as black.
    const GLint shrinking = filter == Texture::Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging;
    const GLint edge = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

ShaderLibrary::ShaderLibrary(const std::filesystem::path& folder,
                             std::span<const std::string_view> programs) {
    std::vector<std::string> files{std::string(kPrelude)};
    for (const std::string_view name : programs) {
        files.push_back(fmt::format("{}.vert", name));
        files.push_back(fmt::format("{}.frag", name));
    }
    for (std::string& file : files) {
        std::optional<std::string> source = ReadFile(folder / file);
        if (!source)
            throw std::runtime_error(fmt::format("Cannot read the shader {}", (folder / file).string()));
        // The name is moved from only here, after its last use. A program listed twice is read
        // twice, and the first text is kept.
        sources.emplace(std::move(file), std::move(*source));
    }
}

void ShaderLibrary::ReleaseCompiler() const {
    if (!compiled) return;
    glReleaseShaderCompiler();
    compiled = false;
}

const std::string& ShaderLibrary::Source(std::string_view file) const {
    const auto found = sources.find(file);
    // Not a `std::runtime_error`, so `Program` does not replace the shader with an empty one but
    // passes the error on.
    if (found == sources.end()) throw std::logic_error(fmt::format("The shader {} was not read", file));
    return found->second;
}

Program::Program(const ShaderLibrary& shaders, std::string_view name, const std::string& defines)
    : program(glCreateProgram()) {
    // Set before compiling, since a compile that fails has woken the compiler as well.
    shaders.compiled = true;
    try {
        AttachShader(program, GL_VERTEX_SHADER, shaders, fmt::format("{}.vert", name), defines);
        AttachShader(program, GL_FRAGMENT_SHADER, shaders, fmt::format("{}.frag", name), defines);
        Link(program, name);
    } catch (const std::runtime_error& error) {
        glDeleteProgram(program);
        log::Error("{}; what it draws is left out", error.what());
        program = DrawingNothing();
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(program);
        throw;
    }
    // Uniforms are set on the program in use, so it is made current first, and stays so. One that
    // the shaders lack has location -1, which OpenGL ignores, so these lines suit every program.
    Use();
    glUniform1i(Uniform("baseMap"), kBaseMapUnit);
    glUniform1i(Uniform("shadowMap"), kShadowMapUnit);
    // Units 2, 3 and 4, which is why the scene's depth comes at 5.
    constexpr GLint kCoatUnits[] = {kFirstCoatUnit, kFirstCoatUnit + 1, kFirstCoatUnit + 2};
    glUniform1iv(Uniform("coats"), std::size(kCoatUnits), kCoatUnits);
    glUniform1i(Uniform("sceneDepth"), kSceneDepthUnit);
    const GLuint block = glGetUniformBlockIndex(program, "View");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, kViewBlock);
}

// Compiled without the prelude, so that a fault in `view.glsl` cannot break the replacement as
// well.
GLuint Program::DrawingNothing() {
    const GLuint nothing = glCreateProgram();
    try {
        AttachShader(nothing, GL_VERTEX_SHADER, std::string(kNothingVertex), "a program drawing nothing");
        AttachShader(nothing, GL_FRAGMENT_SHADER, std::string(kNothingFragment), "a program drawing nothing");
        Link(nothing, "stand-in");
    } catch (...) {
        glDeleteProgram(nothing);
        throw;
    }
    return nothing;
}

Target::Target(glm::ivec2 size, Smoothing smoothing) : size(size), smoothing(smoothing) {
    // Only the two textures get storage here; the picture and the renderbuffers stay names without
    // memory.
    if (smoothing == Smoothing::Apart) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        AttachTexture(GL_COLOR_ATTACHMENT0, sceneColor, GL_RGBA8, size, Texture::Filter::Linear);
        // OpenGL ES 3 does not filter plain depth linearly: such a texture would be incomplete.
        AttachTexture(GL_DEPTH_ATTACHMENT, sceneDepth, GL_DEPTH_COMPONENT24, size, Texture::Filter::Nearest);
        CheckComplete(size);
        return;
    }

    // The one depth buffer goes to whichever framebuffer the scene is drawn into, and must have as
    // many samples as the colour beside it.
    const int samples = smoothing == Smoothing::Multisampled ? kSamples : 0;
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Samples are dear, and what is multisampled is a subject framed closely, for which 16 bits are enough.
    const GLenum depthFormat = samples ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat, size.x, size.y);

    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, 0);
    if (smoothing == Smoothing::None) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        CheckComplete(size);
        return;
    }
    CheckComplete(size);

    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    Attach(GL_COLOR_ATTACHMENT0, sampleColor, GL_RGBA8, size, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    CheckComplete(size);
}

void Target::BindScene() const {
    // Without smoothing the scene is drawn straight into the picture, and `scene` has nothing
    // attached.
    glBindFramebuffer(GL_FRAMEBUFFER, smoothing == Smoothing::None ? picture : scene);
    glViewport(0, 0, size.x, size.y);
}

void Target::Resolve() const {
    if (smoothing == Smoothing::Multisampled) Copy(scene, picture, {}, size);
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    glViewport(0, 0, size.x, size.y);
}

void Target::Present(glm::ivec2 origin) const {
    // Framebuffer 0 is the window, whose origin is at the bottom left. It stays bound for drawing.
    Copy(picture, 0, origin, size);
}

Texture Target::Read() const {
    Texture pixels(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
    // Rows come from the bottom up. At four bytes a pixel they already meet the default alignment
    // of four, so no padding falls between them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    return pixels;
}

}  // namespace engine::gl
