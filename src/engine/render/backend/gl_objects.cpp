#include "engine/render/backend/gl_objects.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/storage/files.h"

namespace engine::gl {
namespace {

using InfoLog = std::array<char, 1024>;

std::string ReadShaderFile(const std::string& name) {
    const std::filesystem::path file = AssetFolder() / "shaders" / name;
    if (const std::optional<std::string> source = ReadFile(file)) return *source;
    throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const std::string source = fmt::format("#version 300 es\n{}{}\n#line 1\n{}", defines,
                                           ReadShaderFile("view.glsl"), ReadShaderFile(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    InfoLog problems{};
    glGetShaderInfoLog(shader, problems.size(), nullptr, problems.data());
    throw std::runtime_error(fmt::format("Cannot compile {}: {}", file, problems.data()));
}

void Link(GLuint program, std::string_view name) {
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kNormal, "normal");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog problems{};
    glGetProgramInfoLog(program, problems.size(), nullptr, problems.data());
    throw std::runtime_error(fmt::format("Cannot link the {} shaders: {}", name, problems.data()));
}

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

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

void DescribeAttribute(Attribute attribute, int components, std::size_t stride, std::size_t offset) {
    const bool isBytes = attribute == kColor;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes,
                          GLsizei(stride), BufferOffset(offset));
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void SetSampling(Texture::Filter filter, Texture::Wrap wrap) {
    const GLint enlarging = filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint shrinking = filter == Texture::Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging;
    const GLint edge = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

Program::Program(std::string_view name, const std::string& defines) : program(glCreateProgram()) {
    try {
        AttachShader(program, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
        AttachShader(program, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
        Link(program, name);
    } catch (...) {
        glDeleteProgram(program);
        throw;
    }
    Use();
    glUniform1i(Uniform("baseMap"), kBaseMapUnit);
    glUniform1i(Uniform("shadowMap"), kShadowMapUnit);
    constexpr GLint kCoatUnits[] = {kFirstCoatUnit, kFirstCoatUnit + 1, kFirstCoatUnit + 2};
    glUniform1iv(Uniform("coats"), std::size(kCoatUnits), kCoatUnits);
    const GLuint block = glGetUniformBlockIndex(program, "View");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, kViewBlock);
}

Target::Target(glm::ivec2 size, int samples) : size(size), multisampled(samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, 0);
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        Attach(GL_COLOR_ATTACHMENT0, sampleColor, GL_RGBA8, size, samples);
    }
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
}

void Target::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? scene : resolved);
    glViewport(0, 0, size.x, size.y);
}

void Target::Resolve() const {
    if (multisampled) Copy(scene, resolved, {}, size);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
}

void Target::Present(glm::ivec2 origin) const {
    Copy(resolved, 0, origin, size);
}

Texture Target::Read() const {
    Texture picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

}  // namespace engine::gl
