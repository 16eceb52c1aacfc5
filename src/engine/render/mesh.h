#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/revision.h"

namespace engine {

/// Triangles in ordinary memory, usable without a window. Call `MarkChanged` after editing a mesh that has
/// already been drawn or measured.
///
/// The renderer keeps a copy of every mesh that it draws, and an ordinary mesh keeps its arrays here as well.
/// A fixed one (see `Fix`) lets them go once the renderer has its copy.
class Mesh {
public:
    std::vector<glm::vec3> positions;
    // Each of these is either empty or as long as `positions`.
    std::vector<glm::vec3> normals;  ///< Up, when empty.
    std::vector<glm::vec2> uvs;      ///< (0, 0) is a texture's bottom left.
    std::vector<Color32> colors;     ///< White, when empty.

    /// Three for each triangle, clockwise as seen from its front.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` the second and later sections begin. Each section is drawn with its own material.
    std::vector<std::uint32_t> sectionStarts;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int SectionCount() const { return static_cast<int>(sectionStarts.size()) + 1; }
    /// The length of `indices`, also once a fixed mesh's arrays have gone.
    std::size_t IndexCount() const { return given ? givenIndexCount : indices.size(); }
    /// Where a section lies in `indices`, as the first index and how many; also once the arrays have gone.
    std::pair<std::size_t, std::size_t> SectionRange(int section) const;
    /// Whether every index names a vertex, and every attribute has the right length.
    bool IsWellFormed() const;

    const Bounds& GetBounds() const;
    Revision GetRevision() const { return revision; }
    void MarkChanged();

    /// Promises that the mesh will not change again and that nothing will read its arrays once it has been
    /// drawn, as for ground that is only seen: then they go once the renderer has its copy, and the mesh
    /// keeps only its bounds and sections. Without a window they stay.
    void Fix() { fixed = true; }
    bool IsFixed() const { return fixed; }
    /// False for a fixed mesh that has been drawn.
    bool HoldsArrays() const { return !given; }

    void Clear();
    /// Gives back what the lists reserved beyond their length while the mesh was built a face at a time: as
    /// much as half of a large mesh.
    void ShrinkToFit();
    /// Gives each vertex the mean normal of the triangles that share it, weighted by their areas.
    void RecalculateNormals();
    /// Adds a copy of `other` to the last section, moved by `matrix` and multiplied by `tint`.
    void Append(const Mesh& other, const glm::mat4& matrix = glm::mat4(1.0f), Color tint = colors::kWhite);

private:
    friend class GpuAssets;

    /// Called by the renderer once its copy is complete.
    void LetFixedArraysGo() const;

    Revision revision = NextRevision();
    mutable std::optional<Bounds> bounds;
    bool fixed = false;
    mutable bool given = false;
    mutable std::size_t givenIndexCount = 0;  ///< How many indices there were, once they have gone.
};

/// Turns the normals of a mesh that `matrix` moves, but does not keep their length. Zero scales are allowed.
glm::mat3 NormalMatrix(const glm::mat4& matrix);
/// Whether the matrix turns clockwise triangles into anticlockwise ones.
bool IsReflection(const glm::mat4& matrix);

}  // namespace engine
