#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "foundation/extensions/behaviour_extender.h"
#include "foundation/random/random_picks.h"

namespace engine {
class RigidBody;
}

/// The game's own toolbox.
namespace Handy {

/// A random value within this fraction of `baseValue`.
float Deviate(float baseValue, float deviationFraction);

/// Spins the body about x and z by its speed along z and x; the spin about y stays.
void SetHorizontalSpinByVelocity(engine::RigidBody& body, float mult = 1.0f);

/// The children include inactive ones. An unknown layer throws `std::out_of_range`.
void SetLayer(engine::SceneObject& object, int layer, bool includeChildren = true);
void SetLayer(engine::SceneObject& object, std::string_view layerName, bool includeChildren = true);

/// A new object under `nuparent` with the sample's name, local position and local rotation: an instance of
/// `contents`, the sample's template, or an empty object when none is given.
engine::Transform& Duplicate_WithLocalVals(const engine::Transform& sample,
                                           engine::Ref<engine::Transform> nuparent,
                                           const engine::ObjectTemplate& contents = {});
void SetParent_WithSameLocals(engine::Transform& target, engine::Ref<engine::Transform> nuparent);
void SetParentWithLocalsLikeAnother(engine::Transform& target, engine::Ref<engine::Transform> nuparent,
                                    const engine::Transform& sample);

/// Waits frame by frame for as long as `ShouldWait` holds, then `delay` game seconds, and then acts.
engine::Routine Act(std::function<void()> action, float delay, std::function<bool()> ShouldWait = {});
/// Starts `Act` on the component, unless that is gone or its object is switched off.
void DoAfter(engine::Ref<engine::Component> component, std::function<void()> action, float delay,
             std::function<bool()> ShouldWait = {});

/// Deliberately silent.
inline void LogOnce(std::string_view /*text*/) {}

/// A score in [0, 1] that is full once `progress` is `completionDilution`, less the share overcut.
float EvaluatePerformance(float progress, float overcutRatio, float completionDilution = 0.97f,
                          float unreachableRatio = 0.0f);
/// Bends a performance so that the midpoint shows as a half; within `grace` of 1 it shows as 1.
float DisplayValueOfSatisFection(float performance, float SATISFACTION_MIDPOINT = 0.85f, float grace = 0.05f);

// Flat fans for the engine's `DebugSketch`, if it has one. Angles are degrees, centred on the direction.
void DrawArcYaxis(glm::vec3 position, glm::vec3 direction, float radius, float angle, int divisions,
                  engine::Color border, engine::Color fill);
void DrawDiscYaxis(glm::vec3 position, float radius, int divisions, engine::Color border, engine::Color fill);
void DrawSight(float angle, float range, int divisions, const engine::Transform& transform,
               engine::Color color);

namespace detail {
engine::Refs<engine::Component>& SharedList();
}

/// The first `T` of each object below `root`, parents before children. Every call refills the same list.
template <class T>
const engine::Refs<engine::Component>& GetAllOfType(const engine::Transform& root, bool getRoot = false) {
    engine::Refs<engine::Component>& found = detail::SharedList();
    found.clear();
    for (const auto& match : BehaviourExtender::GetAll<T>(root)) {
        const auto component = match.template As<engine::Component>();
        if (getRoot || &component->GetTransform() != &root) found.push_back(component);
    }
    return found;
}

/// Among the active objects.
template <class T>
engine::Ref<T> GetFirstImplementationOfType() {
    return engine::FindFirst<T>();
}

/// A negative size throws `std::length_error`.
template <class T>
void Resize(std::vector<T>& list, int newSize) {
    list.resize(newSize);
}

template <class T>
T SafeIndex(const std::vector<T>& list, int i) {
    if (i >= 0 && i < std::ssize(list)) return list[i];
    engine::log::Error("Index out of bounds! Default is returned");
    return T{};
}

template <class T>
void Shuffle(std::vector<T>& list) {
    std::vector<T> left = std::exchange(list, {});
    while (!left.empty()) list.push_back(CollectionExtensions::RemoveRandom(left));
}

}  // namespace Handy
