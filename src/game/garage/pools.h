#pragma once

#include <vector>

#include "engine/core/object_pool.h"
#include "engine/core/static.h"
#include "engine/scene/object_template.h"
#include "foundation/progress/part_type.h"

class Part;
class Target;

/// A pool for each of some templates, by their index. Spare instances wait, hidden, among its children.
class TemplatePools : public engine::Component {
public:
    std::vector<engine::ObjectTemplate> templates;
    int capacity = 20;
    int maxPoolSize = 50;  ///< Spare instances of one template; any more are destroyed.

    void CreatePools();

protected:
    engine::SceneObject& Take(int ID);
    void GiveBack(int ID, engine::SceneObject& instance);

private:
    std::vector<engine::ObjectPool<engine::Ref<engine::SceneObject>>> pools;
};

/// The parts of one kind, by ID.
class PartPool final : public TemplatePools {
public:
    static constexpr float kLooseScale = 0.5f;  ///< Of a part that is not on the vehicle.

    Part& Get(int ID);
    void Release(int ID, Part& part);
};

/// The markers for the parts of one kind, by the part's ID.
class TargetPool final : public TemplatePools {
public:
    Target& Get(int ID);
    Target& Get(int ID, engine::Transform& parent);
    void Release(int ID, Target& target);
};

struct CockpitDetails {
    int capacity = 0;
    float power = 0.0f;
    float maxHealth = 0.0f;
};

/// Where the open scene's parts and markers come from, and go back to.
class Pools final : public engine::Component {
public:
    engine::Refs<PartPool> partPools;  ///< In the order of `PartType`, like the next.
    engine::Refs<TargetPool> targetPools;

    /// The part as its template makes it; null when there is no such part.
    static const Part* FindTemplate(PartType type, int ID);
    static CockpitDetails GetCockpitDetails(int ID);

    /// Takes one from the part's shop slot, whether or not that has any. Cockpits have no slots.
    static Part& GetPart(PartType type, int ID);
    // These two leave the inventory alone.
    static Part& GetSavedPart(PartType type, int ID);
    static Part& GetCockpit(int ID) { return GetSavedPart(PartType::Cockpit, ID); }
    /// Hides the part, and adds one to its shop slot.
    static void Release(Part& part);

    static Target& GetTarget(PartType type, int ID, engine::Transform& parent);
    static void Release(PartType type, int ID, Target& target);

protected:
    void OnCreate() override;

private:
    static inline engine::Static<engine::Refs<PartPool>> poolPart;
    static inline engine::Static<engine::Refs<TargetPool>> poolTarget;
};
