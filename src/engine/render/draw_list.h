#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/view.h"

namespace engine {

class Drawable;
class Material;
class Mesh;
class Texture;

/// One section of a mesh, placed in the world.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    const Material* material = nullptr;
    glm::mat4 matrix{1.0f};
    int section = 0;
    bool castsShadow = false;
    /// If set, it lies on the mesh in place of the base map, and its alpha lets that show.
    std::shared_ptr<const Texture> mask;
    /// Where the base map then lies: from the mesh's texture coordinates to the map's.
    glm::mat3x2 maskToBaseMap{1.0f};

    // Filled in by the list.
    int sortingOrder = 0;
    float depth = 0.0f;     ///< Of its centre, ahead of the viewer.
    bool shadowed = false;  ///< Whether shadows may fall on it.
    bool fogged = false;    ///< Whether it reaches into the fog.
};

/// What one view shows, culled and sorted.
class DrawList {
public:
    explicit DrawList(const View& view);

    const View& GetView() const { return view; }

    /// Keeps the item if it or its shadow can be seen. `source` gives the draw distance and sorting order.
    void Add(DrawItem item, const Drawable* source = nullptr);
    void Sort();

    /// Those that cast shadows, then the rest, such as the ground that lies behind them; each from near to
    /// far, so that hidden pixels are not shaded.
    const std::vector<DrawItem>& Opaque() const { return opaque; }
    /// By sorting order, then from far to near.
    const std::vector<DrawItem>& Blended() const { return blended; }
    const std::vector<DrawItem>& ShadowCasters() const { return casters; }

private:
    bool Sees(const Bounds& bounds) const;
    bool ShadowMayShow(const Bounds& bounds) const;

    View view;
    /// Planes as (normal, offset), facing inward.
    std::array<glm::vec4, 6> frustum;
    glm::vec4 depthPlane;

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    std::vector<DrawItem> casters;
};

}  // namespace engine
