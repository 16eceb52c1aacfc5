#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// Ground belongs to one of this many areas, which a mask picks by their bits.
inline constexpr int kNavAreaCount = 16;
inline constexpr int kAllNavAreas = -1;

/// Geometry that agents walk on. All enabled surfaces make up one navigation mesh, for a walker 2 high who
/// keeps 0.5 from edges and climbs steps of 0.5 and slopes of 45 degrees; anything steeper is a wall. The
/// mesh is baked tile by tile on a thread of its own, in time that nothing else wants, and a tile that is
/// needed before then is baked where it is needed. So a long track costs next to nothing to load, and an
/// agent seldom waits.
///
/// A surface must not move, and adding, enabling or disabling one starts the baking afresh.
class NavSurface final : public Component {
public:
    struct Triangle {
        glm::vec3 corners[3];
        int area;
    };

    /// Copies triangles given in the object's own space; their front faces are walked on. Throws
    /// `std::out_of_range` for a bad index or area.
    void Add(std::span<const glm::vec3> positions, std::span<const std::uint32_t> indices, int area = 0);
    void Add(const Mesh& mesh, int area = 0);

    const std::vector<Triangle>& Triangles() const { return triangles; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Triangle> triangles;
};

/// Time spent since the engine started, for measuring.
struct NavigationTimes {
    std::chrono::nanoseconds detour{};  ///< Inside Detour's queries and its crowd's updates.
    /// Making tiles of the mesh where they are needed, or waiting for them.
    std::chrono::nanoseconds baking{};
};
NavigationTimes NavigationTime();

/// The point of the navigation mesh nearest to `position`, if one in these areas lies within `tolerance`.
std::optional<glm::vec3> NearestNavPoint(glm::vec3 position, float tolerance, int areaMask = kAllNavAreas);

}  // namespace engine
