#pragma once

#include <list>
#include <string>

#include "engine/scene/object_template.h"

namespace core {

/// The core library's pool. An instance is free whenever it is switched off, and the oldest free one is
/// taken first. Any scene load destroys all instances, in use or not.
class Pool final : public engine::Referable {
public:
    /// The instances of one template.
    class PoolType {
    public:
        PoolType(engine::ObjectTemplate origin, engine::Transform& root);

        const engine::ObjectTemplate& templateOrigin() const { return origin; }
        int NumberOfPoolItem() const;

        /// With a parent the pose is local; without, it is in the world.
        engine::SceneObject& GetPoolItem(glm::vec3 position, glm::quat rotation,
                                         engine::Ref<engine::Transform> parent = {});
        // These two tell whether the object is one of these instances.
        bool PushPoolItem(engine::Ref<engine::SceneObject> item);
        bool RemovePoolItem(engine::Ref<engine::SceneObject> item);
        /// Destroys the instances and the object that holds them.
        void Reset();

    private:
        friend class Pool;

        void EnsureParent(engine::Transform& root);

        engine::ObjectTemplate origin;
        engine::Ref<engine::SceneObject> _parentForUnamagedPoolType;
        engine::Refs<engine::SceneObject> _listOfPoolItems;
    };

    explicit Pool(const std::string& prefix);

    static Pool& GlobalPoolManager();

    engine::SceneObject& Instantiate(const engine::ObjectTemplate& origin,
                                     engine::Ref<engine::Transform> parent = {}) {
        return Instantiate(origin, glm::vec3(), glm::quat(), parent);
    }
    /// With a parent the pose is local; without, it is in the world.
    engine::SceneObject& Instantiate(const engine::ObjectTemplate& origin, glm::vec3 position,
                                     glm::quat rotation, engine::Ref<engine::Transform> parent = {});

    /// Frees the instance, or destroys it for good. An object from elsewhere is left as it is.
    void Destroy(engine::Ref<engine::SceneObject> item, bool destroyIt = false);
    /// Tells whether the pool knew the template.
    bool Clear(const engine::ObjectTemplate& origin);
    void ClearAll();

private:
    /// Made anew once its scene has gone.
    engine::Transform& Root();

    std::string rootName;
    engine::Ref<engine::SceneObject> _rootParentForUnmanagedPoolItem;
    std::list<PoolType> _listForPoolTypes;
};

}  // namespace core
