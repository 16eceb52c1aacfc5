#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Drawable {
public:
    std::shared_ptr<const Mesh> mesh;
    /// Switch it off for ground, and for whatever is small or flat: each caster is drawn twice.
    bool castsShadows = true;

    /// The material of a section of the mesh, which other renderers may share. Until one is set it is
    /// plain lit white, which shows the vertex colours.
    std::shared_ptr<Material> SharedMaterial(int section = 0) const;
    void SetMaterial(std::shared_ptr<Material> material, int section = 0);
    /// A material that only this renderer uses: the first call copies the shared one.
    Material& OwnMaterial(int section = 0);
    int MaterialCount() const;

    /// An empty box at the object's position when there is no mesh.
    Bounds WorldBounds() const;

    void Submit(DrawList& list) override;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool owned = false;
    };

    std::vector<Slot> slots;
};

/// The world box around the meshes that the object and its active children draw; none when they draw none.
std::optional<Bounds> DrawnBounds(const SceneObject& object);

/// Adds a renderer for this mesh to the object.
MeshRenderer& AddMesh(SceneObject& object, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material = {});

}  // namespace engine
