#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
}

/// Gives its object's renderer a blend of two meshes that have equally many vertices.
class InstantMeshMorf : public engine::Component {
public:
    std::shared_ptr<const engine::Mesh> mesh0;
    std::shared_ptr<const engine::Mesh> mesh1;
    float progress = 0.0f;  ///< From `mesh0` at 0 to `mesh1` at 1.

    void MorfNow() const;
};
