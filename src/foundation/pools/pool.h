#pragma once

#include "engine/scene/object_template.h"

/// Marks an instance of `TROV::Pool`. One that a scene places with `original` set and `alive` cleared
/// joins the pool as soon as it wakes.
class PooledItem final : public engine::Component {
public:
    bool alive = true;  ///< Whether it is in use, and not waiting in the pool.
    int useCount = 0;
    engine::ObjectTemplate original;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Reuses the instances of short-lived objects, with one unbounded pool for each template.
namespace TROV::Pool {

/// Where instances go that are given no parent. It is made when needed, and goes with its scene.
inline engine::Ref<engine::Transform> UnmanagedPooledObjectParent;

/// The instance handed back last, or else a new one. A reused one is activated before it is placed, and
/// is otherwise just as it was left.
engine::SceneObject& Instantiate(const engine::ObjectTemplate& original, glm::vec3 position,
                                 glm::quat rotation, engine::Ref<engine::Transform> parent = {});
/// At the world's origin.
engine::SceneObject& Instantiate(const engine::ObjectTemplate& original,
                                 engine::Ref<engine::Transform> parent = {});

/// Hands an instance back, and with `shouldTrash` also takes it from its parent. Any other object is
/// destroyed; a dead or empty handle is ignored.
void Destroy(engine::Ref<engine::SceneObject> instance, bool shouldTrash = false);

bool IsPooled(engine::Ref<engine::SceneObject> object);
/// Adds an instance made elsewhere to the free ones. Throws if it is pooled already.
void RegisterToPool(engine::Ref<PooledItem> ppitem);
/// How many templates have a pool.
int poolCount();

}  // namespace TROV::Pool
