#pragma once

#include <vector>

#include "engine/scene/object_template.h"

/// Gives `Pool` one pool for each of its templates, for as long as it lives. New instances become its
/// children.
class ObjectPool final : public engine::Component {
public:
    std::vector<engine::ObjectTemplate> templates;

protected:
    void OnCreate() override;
};

/// The pools of all `ObjectPool` components. Each pool takes the lowest free ID when its component is
/// created, so a reloaded scene gets the same IDs. An ID without a pool throws `std::out_of_range`.
namespace Pool {

/// An active instance: the one released last, or else a new one.
engine::SceneObject& Get(int ID);
/// Deactivates the object, and keeps it for reuse unless the pool is full.
void Release(int ID, engine::SceneObject& object);

}  // namespace Pool
