/*
 * Measures, joins and checks triangle meshes that are held as parallel arrays. `Clear`,
 * `RecalculateNormals` and `Append` end by marking the mesh as changed, which gives it a new
 * revision and drops the cached bounds until `GetBounds` is next asked. When a fixed mesh gives up
 * its arrays, its bounds and index count are saved first, so that `GetBounds` and `SectionRange`
 * still answer.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr Color32 kPlainWhite = Color32::From(colors::kWhite);

/// Appends an attribute that either mesh may lack, filling the gaps with `blank`.
template <class T, class Convert>
void AppendAttribute(std::vector<T>& to, std::size_t start, const std::vector<T>& from, std::size_t count,
                     T blank, Convert convert) {
    // If the target has 4 vertices but no colours, 4 blanks go in first, so that the new values
    // line up with the new vertices.
    to.resize(start, blank);
    for (std::size_t i = 0; i < count; ++i) to.push_back(convert(from.empty() ? blank : from[i]));
}

}  // namespace

std::pair<std::size_t, std::size_t> Mesh::SectionRange(int section) const {
    // With starts {6, 12} and 30 indices, the sections are (0, 6), (6, 6) and (12, 18). A section
    // that does not exist throws from `at`.
    const std::size_t first = section == 0 ? 0 : sectionStarts.at(section - 1);
    const std::size_t end = section + 1 < SectionCount() ? sectionStarts[section] : IndexCount();
    return {first, end - first};
}

void Mesh::LetFixedArraysGo() const {
    // A second run would overwrite the saved index count with 0.
    if (!fixed || given) return;
    GetBounds();
    given = true;
    givenIndexCount = indices.size();
    // The mesh itself was never made constant: the renderer only sees it so.
    Mesh& self = const_cast<Mesh&>(*this);
    // Exchanged rather than assigned `{}`, which would keep their memory.
    std::exchange(self.positions, {});
    std::exchange(self.normals, {});
    std::exchange(self.uvs, {});
    std::exchange(self.colors, {});
    std::exchange(self.indices, {});
}

bool Mesh::IsWellFormed() const {
    const auto fits = [&](const auto& values) { return values.empty() || values.size() == positions.size(); };
    // Starts in order and within the indices keep `SectionRange` from subtracting a larger start
    // from a smaller end. Equal starts pass and make an empty section.
    return fits(normals) && fits(uvs) && fits(colors) && indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, [&](std::uint32_t index) { return index < positions.size(); }) &&
           std::ranges::is_sorted(sectionStarts) &&
           (sectionStarts.empty() || sectionStarts.back() <= indices.size());
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds) {
        // Starts as a point at the first vertex, so that nothing but the vertices widens the box.
        bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
        for (const glm::vec3& position : positions) bounds->Include(position);
    }
    return *bounds;
}

void Mesh::MarkChanged() {
    revision = NextRevision();
    // Once the arrays have gone there is nothing to measure again.
    if (!given) bounds.reset();
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    sectionStarts.clear();
    MarkChanged();
}

void Mesh::ShrinkToFit() {
    positions.shrink_to_fit();
    normals.shrink_to_fit();
    uvs.shrink_to_fit();
    colors.shrink_to_fit();
    indices.shrink_to_fit();
    sectionStarts.shrink_to_fit();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // does the weighting. A vertex that no triangle uses sums to zero and ends as `kUp`.
        const glm::vec3 corner = positions.at(indices[i]);
        const glm::vec3 weighted =
            glm::cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
        for (std::size_t k = i; k < i + 3; ++k) normals[indices[k]] += weighted;
    }
    // Not `Normalized`: the area of a small triangle is far below `kTinyLength`.
    for (glm::vec3& normal : normals) normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : kUp;
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix, Color tint) {
    const std::size_t start = positions.size();
    const std::size_t count = other.positions.size();
    const glm::mat3 normalMatrix = NormalMatrix(matrix);

    AppendAttribute(positions, start, other.positions, count, glm::vec3(),
                    [&](glm::vec3 position) { return glm::vec3(matrix * glm::vec4(position, 1.0f)); });
    AppendAttribute(normals, start, other.normals, count, kUp,
                    [&](glm::vec3 normal) { return Normalized(normalMatrix * normal); });
    AppendAttribute(colors, start, other.colors, count, kPlainWhite,
                    [&](Color32 color) { return Color32::From(color.ToColor() * tint); });
    // Only texture coordinates may stay absent; normals and colours are written out, since the
    // turn and the tint have to be stored in them.
    if (!uvs.empty() || !other.uvs.empty()) {
        AppendAttribute(uvs, start, other.uvs, count, glm::vec2(), std::identity());
    }

    const bool reflected = IsReflection(matrix);
    // The end is read once, so a mesh appended to itself does not chase its own growing list.
    for (std::size_t i = 0, end = other.indices.size(); i < end; ++i) {
        indices.push_back(static_cast<std::uint32_t>(start) + other.indices[i]);
        // Mirroring reverses the winding, and swapping the last two corners restores it: 4, 5, 6
        // becomes 4, 6, 5.
        if (reflected && i % 3 == 2) std::iter_swap(indices.end() - 1, indices.end() - 2);
    }
    MarkChanged();
}

glm::mat3 NormalMatrix(const glm::mat4& matrix) {
    const glm::vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // These are the inverse transpose times the determinant, found without dividing, so a
    // flattened axis does no harm. Scaling x by 2 gives (1, 2, 2), then (0.5, 1, 1) after the
    // division by the longest. A mirroring matrix has a negative determinant, hence the change of
    // sign below.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float longest =
        std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
    if (longest == 0.0f) return glm::mat3(1.0f);
    return cofactors / (IsReflection(matrix) ? -longest : longest);
}

bool IsReflection(const glm::mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0.0f;
}

}  // namespace engine
