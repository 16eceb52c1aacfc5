/*
 * Keeps the driver's copies of meshes and textures in step with their originals by comparing
 * revisions: a copy starts at 0 and takes the original's number when it is uploaded. Meshes go up
 * as one interleaved buffer, textures as a changed area, as written patches or, for portraits, as
 * a picture rendered elsewhere. After an upload the original is told to let its data go, so later
 * uploads must cope with one that holds none. The maps are keyed by weak pointers, which keep no
 * asset alive.
 */
#include "engine/render/backend/gpu_assets.h"

#include <cstddef>
#include <cstdint>

#include <glm/gtc/packing.hpp>

#include "engine/core/log.h"
#include "engine/render/backend/mipmaps.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// A normal to within a tenth of a degree, in a third of the memory.
std::uint32_t PackNormal(glm::vec3 normal) {
    // Each part becomes a signed 10-bit number, x lowest: (0, 1, 0) gives 511 shifted by 10 bits,
    // or 523264. This is the order that GL_INT_2_10_10_10_REV reads.
    return glm::packSnorm3x10_1x2(glm::vec4(normal, 0.0f));
}

// One vertex as it lies in the buffer, 28 bytes. The defaults stand for arrays that a mesh leaves
// empty. `Upload` describes each field to OpenGL, so a change here needs one there.
struct Vertex {
    glm::vec3 position;
    std::uint32_t normal = PackNormal(kUp);
    glm::vec2 uv;
    Color32 color = Color32::From(colors::kWhite);
};

// Each array other than the positions must be empty or at least as long as they are, so `Upload`
// checks the mesh first.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        if (!mesh.normals.empty()) vertices[i].normal = PackNormal(mesh.normals[i]);
        if (!mesh.uvs.empty()) vertices[i].uv = mesh.uvs[i];
        if (!mesh.colors.empty()) vertices[i].color = mesh.colors[i];
    }
    return vertices;
}

constexpr auto IsOrphan = [](const auto& entry) { return entry.first.expired(); };

bool IsCoverage(const Texture& texture) {
    return texture.GetFormat() == Texture::Format::Coverage;
}

// Replaces level 0 of the bound texture with storage whose contents are undefined until an upload
// fills it.
void Allocate(const Texture& texture) {
    if (IsCoverage(texture)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     nullptr);
        // Sampled as white of that opacity, like a colour texture of the same look.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
}

/// A portrait is rendered whole, once, and its soft shading hides what blocks lose, so it is kept in a
/// quarter of the memory where the driver can. Painted pictures are not: their flat colours and crisp edges
/// would show it.
gl::Storage StorageOf(const Texture& texture) {
    return texture.GetPortrait() && gl::BlocksAvailable() ? gl::Storage::Blocks : gl::Storage::Plain;
}

void UploadArea(const Texture& texture, PixelArea area) {
    // A texture with a portrait sends nothing of its own; `SetPortraitPixels` hands over the
    // rendered picture as another texture.
    if (area.size.x == 0 || area.size.y == 0 || texture.GetPortrait()) return;
    if (!texture.HoldsPixels()) {
        log::Error("A fixed texture of {} x {} was drawn afresh after its pixels had gone", texture.Width(),
                   texture.Height());
        return;
    }
    // The area is read in place from the full picture: at a width of 100, an area at (10, 3)
    // starts at pixel 310, and the row length makes the driver step 100 pixels to the next row. An
    // alignment of 1 is needed for coverage, whose rows of single bytes can have any length.
    const std::size_t first = std::size_t(area.origin.y) * texture.Width() + area.origin.x;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (IsCoverage(texture)) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RED,
                        GL_UNSIGNED_BYTE, &texture.Coverage()[first]);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, &texture.Pixels()[first]);
    }
}

}  // namespace

std::size_t GpuAssets::Draw(const std::shared_ptr<const Mesh>& mesh, int section) {
    MeshCopy& copy = meshes[mesh];
    // Bound before the upload, because the vertex array records the attributes and the index
    // buffer that are set there.
    glBindVertexArray(copy.layout);
    if (copy.revision != mesh->GetRevision()) Upload(*mesh, copy);
    if (!copy.wellFormed) return 0;

    const auto [first, count] = mesh->SectionRange(section);
    gl::DrawTriangles(first, count);
    return count / 3;
}

void GpuAssets::Upload(const Mesh& mesh, MeshCopy& copy) {
    // This and the next line look at the old revision, so they must come before it is overwritten.
    const GLenum usage = copy.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    const bool drawnBefore = copy.revision != 0;
    // Recorded even if the upload fails below, so that a faulty mesh is reported once for each
    // revision and not at every draw.
    copy.revision = mesh.GetRevision();
    if (!mesh.HoldsArrays()) {
        // The copy is what was drawn before, if anything.
        log::Error("A fixed mesh was changed after its arrays had gone to the renderer");
        copy.wellFormed = copy.wellFormed && drawnBefore;
        return;
    }
    copy.wellFormed = mesh.IsWellFormed();
    if (!copy.wellFormed) {
        log::Error("A mesh of {} vertices has indices or attributes that do not fit", mesh.VertexCount());
        return;
    }

    gl::Fill(GL_ARRAY_BUFFER, copy.vertices, Interleave(mesh), usage);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices, usage);
    // The vertex buffer is still bound from `Fill`, and the attributes are tied to it here.
    gl::DescribeAttribute(gl::kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::DescribeAttribute(gl::kNormal, 4, sizeof(Vertex), offsetof(Vertex, normal));
    gl::DescribeAttribute(gl::kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    gl::DescribeAttribute(gl::kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    mesh.LetFixedArraysGo();
}

void GpuAssets::Bind(const std::shared_ptr<const Texture>& texture) {
    TextureCopy& copy = CopyOf(texture);
    glBindTexture(GL_TEXTURE_2D, copy.image);
    // Filter and wrap are compared as well as the revision, since the texture object in the driver
    // stores them too.
    if (copy.revision != texture->GetRevision() || copy.filter != texture->filter ||
        copy.wrap != texture->wrap) {
        Upload(*texture, *texture, copy);
    }
}

// To be asked before `Bind`, which brings the copy's revision up to date even when no portrait has
// been rendered.
bool GpuAssets::AwaitsPortrait(const std::shared_ptr<const Texture>& texture) {
    return texture && texture->GetPortrait() && CopyOf(texture).revision != texture->GetRevision();
}

void GpuAssets::SetPortraitPixels(const std::shared_ptr<const Texture>& texture, const Texture& rendered) {
    TextureCopy& copy = CopyOf(texture);
    glBindTexture(GL_TEXTURE_2D, copy.image);
    Upload(*texture, rendered, copy);
}

GpuAssets::TextureCopy& GpuAssets::CopyOf(const std::shared_ptr<const Texture>& texture) {
    if (const auto found = textures.find(texture); found != textures.end()) return found->second;
    // The textures let go of since the frame began make room for it, as a scene that replaces another
    // brings its own at once.
    std::erase_if(textures, IsOrphan);
    // A map's entries stay put when others are added or erased, so the reference holds until this
    // texture's own entry is erased.
    return textures[texture];
}

// `texture` gives the settings and the revision, `pixels` the picture; they differ only for a
// rendered portrait. The copy's image must be bound.
void GpuAssets::Upload(const Texture& texture, const Texture& pixels, TextureCopy& copy) {
    const gl::Storage storage = StorageOf(texture);
    if (storage == gl::Storage::Blocks) {
        // Every level at once, however it is sampled now, as none can be made from blocks later.
        if (pixels.HoldsPixels()) {
            gl::FillLevel(0, pixels.Size(), pixels.Pixels(), storage);
            gl::UploadMipmaps(pixels.Size(), pixels.Pixels(), storage);
        }
        gl::SetSampling(texture.filter, texture.wrap);
    } else {
        if (copy.size != pixels.Size() || copy.format != pixels.GetFormat()) Allocate(pixels);
        // A first upload takes this way even without pixels, so that `UploadArea` can report the
        // loss.
        if (pixels.HoldsPixels() || copy.revision == 0) {
            UploadArea(pixels, pixels.ChangedSince(copy.revision));
        } else {
            UploadWritten(pixels);
        }
        gl::SetSampling(texture.filter, texture.wrap);
        if (texture.filter == Texture::Filter::Mipmapped) {
            // The levels made here are of colours only, so coverage is left to the driver.
            if (pixels.HoldsPixels() && !IsCoverage(pixels)) {
                gl::UploadMipmaps(pixels.Size(), pixels.Pixels(), storage);
            } else {
                // From the driver's copy, for want of one here.
                glGenerateMipmap(GL_TEXTURE_2D);
            }
        }
    }
    // Only now, as the mipmaps above are still made from these pixels.
    pixels.LetFixedPixelsGo();

    copy.revision = texture.GetRevision();
    copy.size = pixels.Size();
    copy.format = pixels.GetFormat();
    copy.filter = texture.filter;
    copy.wrap = texture.wrap;
}

void GpuAssets::UploadWritten(const Texture& texture) {
    // Each patch is tightly packed, so the row length that `UploadArea` may have left set is
    // cleared.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sent in the order given, so where two areas overlap the later one stands. They hold one byte
    // a pixel, which suits coverage textures alone.
    for (const Texture::Written& written : texture.TakeWritten()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, written.area.origin.x, written.area.origin.y, written.area.size.x,
                        written.area.size.y, GL_RED, GL_UNSIGNED_BYTE, written.opacities.data());
    }
}

// Meshes are swept only here, textures also when `CopyOf` makes a new copy. Erasing an entry
// deletes its OpenGL objects at once.
void GpuAssets::DropUnused() {
    std::erase_if(meshes, IsOrphan);
    std::erase_if(textures, IsOrphan);
}

}  // namespace engine
