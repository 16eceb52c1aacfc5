#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "foundation/helpers/math_function.h"

/// A pool of several types of object, made ahead of need as its children. It grows when a type runs out, and
/// reuses first what was returned longest ago.
class PreLoadedTemplate : public engine::Component {
public:
    struct TemplateInfo {
        float ratioOfSpawn = 1.0f;  ///< The type's weight in a draw, and its share of what is made ahead.
        engine::ObjectTemplate templateReference;
    };

    int numberOfTemplateForEachType = 0;
    std::vector<TemplateInfo> templateInfoReferences;  ///< Must not change once the pool is in use.

    /// Hands out an active object of this template or, without one, of a type drawn by weight. Empty when
    /// the pool has no such type.
    engine::Ref<engine::SceneObject> PullPreloadedTemplate(const engine::ObjectTemplate& wanted = {});
    void PushPreloadedTemplate(engine::SceneObject& object, bool deactivate);

    engine::Ref<engine::SceneObject> Pop();
    engine::Ref<engine::SceneObject> PopSpeceficObject(const engine::ObjectTemplate& wanted);
    /// Takes the object back as it is. One that is not on loan from this pool is ignored.
    void Push(engine::SceneObject& object);
    /// Adds a free object of the type at this position in `templateInfoReferences`.
    void CreateObject(std::size_t type);

protected:
    void OnCreate() override;

private:
    struct ActiveTemplateInfo {
        std::size_t t_IndexOfPreloadedTemplateList;
        engine::Ref<engine::SceneObject> sceneObjectReference;
    };
    using FreeList = std::deque<engine::Ref<engine::SceneObject>>;

    engine::SceneObject& HandOut(std::size_t type);
    FreeList& FreeObjectsOf(std::size_t type);
    const std::vector<PriorityBound>& Bands();

    std::vector<FreeList> m_ListOfPreloadedTemplate;
    std::vector<ActiveTemplateInfo> m_ListOfActivePreloadedTemplate;
    std::vector<PriorityBound> priorityBoundary;
};
