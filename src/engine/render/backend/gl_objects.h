#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/render/texture.h"

/// Owners of OpenGL objects. Each must die while its context is still current.
namespace engine::gl {

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Where the shaders expect their inputs.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };
enum TextureUnit : GLint {
    kBaseMapUnit,
    kShadowMapUnit,
    kFirstCoatUnit,
    kSceneDepthUnit = kFirstCoatUnit + 3
};
inline constexpr GLuint kViewBlock = 0;

inline glm::vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Binds the buffer and replaces its contents.
template <class T>
void Fill(GLenum target, const Buffer& buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(values.size() * sizeof(T)), values.data(), usage);
}

/// Points an attribute at a field of the vertices in the bound buffer: floats, bytes for the colour, and for
/// the normal three signed parts of 10 bits packed in 32 (see `glm::packSnorm3x10_1x2`), for which
/// `components` is ignored.
void DescribeAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset);
/// Draws a run of the bound 32-bit indices.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
void SetEnabled(GLenum capability, bool enabled);
/// Applies to the bound texture.
void SetSampling(Texture::Filter filter, Texture::Wrap wrap);

/// The text of the shader files, read once, so that a missing one stops the start rather than every frame.
class ShaderLibrary {
public:
    /// Reads `view.glsl` and each program's `NAME.vert` and `NAME.frag` from the folder. Throws
    /// `std::runtime_error`, naming the file, when one cannot be read.
    ShaderLibrary(const std::filesystem::path& folder, std::span<const std::string_view> programs);

    /// Throws `std::logic_error` for a file that was not asked for.
    const std::string& Source(std::string_view file) const;
    /// Has the driver free what it took for compiling, if a program was made since this was last called. A
    /// software renderer holds some megabytes of built-in functions from the first compile, and takes them
    /// again in a millisecond or two at the next.
    void ReleaseCompiler() const;

private:
    friend class Program;

    std::map<std::string, std::string, std::less<>> sources;
    // Mutable because a program is made from a constant library.
    mutable bool compiled = false;
};

/// The shaders `NAME.vert` and `NAME.frag` of the library, each preceded by `defines` and `view.glsl`.
class Program {
public:
    /// When a shader does not compile or link, logs the error and becomes a program that draws nothing. Its
    /// owner keeps that as it would the real one, so the fault is reported once and not compiled again
    /// every frame.
    Program(const ShaderLibrary& shaders, std::string_view name, const std::string& defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    /// Throws `std::runtime_error` if even that does not compile.
    static GLuint DrawingNothing();

    GLuint program;
};

/// Colour and depth to draw into, and the picture that is made of them.
class Target {
public:
    enum class Smoothing {
        None,
        /// Several samples a pixel, averaged into the picture. Its depth has 16 bits, enough for a subject
        /// that is framed closely, as a portrait is.
        Multisampled,
        /// The scene's colour and depth are kept in textures, from which a pass of its own smooths the
        /// picture wherever it is drawn. Such a target has no picture of its own.
        Apart,
    };

    Target(glm::ivec2 size, Smoothing smoothing);

    glm::ivec2 Size() const { return size; }

    /// Binds the buffers that the scene is drawn into.
    void BindScene() const;
    /// Unless smoothed apart: binds the picture, which may then be drawn over without a depth test; unless
    /// multisampled, it has the scene's depth too. Multisampled, the scene's samples are averaged into it
    /// first.
    void Resolve() const;
    /// Unless smoothed apart: copies the resolved picture to this place in the window.
    void Present(glm::ivec2 origin) const;
    /// Unless smoothed apart: the resolved picture, with premultiplied alpha.
    Texture Read() const;

    /// Smoothed apart, the scene's colour and depth, filtered and unfiltered.
    GLuint SceneColor() const { return sceneColor; }
    GLuint SceneDepth() const { return sceneDepth; }

private:
    glm::ivec2 size;
    Smoothing smoothing;
    Framebuffer scene;
    Framebuffer picture;
    Renderbuffer sampleColor;
    Image sceneColor;
    Image sceneDepth;
    Renderbuffer depth;
    Renderbuffer color;
};

}  // namespace engine::gl
