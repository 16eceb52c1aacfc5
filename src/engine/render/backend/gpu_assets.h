#pragma once

#include <map>
#include <memory>

#include "engine/render/backend/gl_objects.h"

namespace engine {

class Mesh;

/// The copies that OpenGL holds of meshes and textures: made on first use, kept current, and dropped once
/// the original is gone.
class GpuAssets {
public:
    /// A mesh that is not well formed logs an error, once, and is not drawn.
    /// Returns the number of triangles drawn.
    std::size_t Draw(const std::shared_ptr<const Mesh>& mesh, int section);
    /// Binds the texture to the active unit, which is normally that of the base map.
    void Bind(const std::shared_ptr<const Texture>& texture);

    /// Whether the texture has a portrait that has yet to be rendered.
    bool AwaitsPortrait(const std::shared_ptr<const Texture>& texture);
    void SetPortraitPixels(const std::shared_ptr<const Texture>& texture, const Texture& rendered);

    void DropUnused();

private:
    struct MeshCopy {
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        Revision revision = 0;
        bool wellFormed = false;
    };

    struct TextureCopy {
        gl::Image image;
        Revision revision = 0;
        glm::ivec2 size;
        Texture::Format format = Texture::Format::Color;
        Texture::Filter filter = Texture::Filter::Linear;
        Texture::Wrap wrap = Texture::Wrap::Clamp;
    };

    /// Ordered by owner, so that a new asset at the address of a dead one is a different key.
    template <class Asset, class Copy>
    using Copies = std::map<std::weak_ptr<const Asset>, Copy, std::owner_less<>>;

    /// Made on first use.
    TextureCopy& CopyOf(const std::shared_ptr<const Texture>& texture);
    static void Upload(const Mesh& mesh, MeshCopy& copy);
    static void Upload(const Texture& texture, const Texture& pixels, TextureCopy& copy);
    /// What a written texture has been given since its pixels went to the renderer.
    static void UploadWritten(const Texture& texture);

    Copies<Mesh, MeshCopy> meshes;
    Copies<Texture, TextureCopy> textures;
};

}  // namespace engine
