#pragma once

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
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Where the shaders expect their inputs.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };
enum TextureUnit : GLint { kBaseMapUnit, kShadowMapUnit, kFirstCoatUnit };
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

/// Points an attribute at a field of the vertices in the bound buffer: floats, or bytes for the colour.
void DescribeAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset);
/// Draws a run of the bound 32-bit indices.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
void SetEnabled(GLenum capability, bool enabled);
/// Applies to the bound texture.
void SetSampling(Texture::Filter filter, Texture::Wrap wrap);

/// The shaders `NAME.vert` and `NAME.frag` of the asset folder, each preceded by `defines` and `view.glsl`.
class Program {
public:
    /// Throws `std::runtime_error` when a file is missing or does not compile.
    explicit Program(std::string_view name, const std::string& defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program;
};

/// Colour and depth to draw into.
class Target {
public:
    /// A `samples` of 0 gives one sample a pixel.
    Target(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size; }

    /// Binds the buffers that the scene is drawn into.
    void BindScene() const;
    /// Averages the scene's samples and binds the result, which may be drawn over without a depth test.
    void Resolve() const;
    /// Copies the resolved picture to this place in the window.
    void Present(glm::ivec2 origin) const;
    /// The resolved picture, with premultiplied alpha.
    Texture Read() const;

private:
    glm::ivec2 size;
    bool multisampled;
    Framebuffer scene;
    Framebuffer resolved;
    Renderbuffer sampleColor;
    Renderbuffer depth;
    Renderbuffer color;
};

}  // namespace engine::gl
