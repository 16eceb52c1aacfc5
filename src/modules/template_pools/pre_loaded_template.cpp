/*
 * Lends out scene objects and takes them back, with a queue of free objects for each type and one
 * list of loans for them all. A pull settles on a type, by template or by a weighted roll, and
 * either way ends in HandOut, which takes the front of that type's queue or makes a new object. A
 * return finds the object's type among the loans and puts it at the back of the queue. A type is
 * known by its position in templateInfoReferences, on which queues, loans and bands all rely.
 */
#include "modules/template_pools/pre_loaded_template.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

engine::Ref<engine::SceneObject> PreLoadedTemplate::PullPreloadedTemplate(
    const engine::ObjectTemplate& wanted) {
    return wanted ? PopSpeceficObject(wanted) : Pop();
}

void PreLoadedTemplate::PushPreloadedTemplate(engine::SceneObject& object, bool deactivate) {
    if (deactivate) object.SetActive(false);
    Push(object);
}

engine::Ref<engine::SceneObject> PreLoadedTemplate::Pop() {
    const float roll = engine::random::Value();
    const std::vector<PriorityBound>& bands = Bands();
    // Both ends of a band count, so a roll on a shared edge goes to the earlier type.
    const auto band = std::ranges::find_if(
        bands, [roll](PriorityBound b) { return b.lowerPriority <= roll && roll <= b.higherPriority; });
    if (band == bands.end()) return {};
    return HandOut(band - bands.begin());
}

engine::Ref<engine::SceneObject> PreLoadedTemplate::PopSpeceficObject(const engine::ObjectTemplate& wanted) {
    const auto info = std::ranges::find(templateInfoReferences, wanted, &TemplateInfo::templateReference);
    if (info == templateInfoReferences.end()) return {};
    return HandOut(info - templateInfoReferences.begin());
}

void PreLoadedTemplate::Push(engine::SceneObject& object) {
    const auto loan = std::ranges::find(m_ListOfActivePreloadedTemplate, engine::Ref(object),
                                        &ActiveTemplateInfo::sceneObjectReference);
    if (loan == m_ListOfActivePreloadedTemplate.end()) return;
    // The type has to be read before the erase below, which invalidates `loan`.
    FreeObjectsOf(loan->t_IndexOfPreloadedTemplateList).emplace_back(object);
    m_ListOfActivePreloadedTemplate.erase(loan);
}

void PreLoadedTemplate::CreateObject(std::size_t type) {
    engine::SceneObject& object =
        templateInfoReferences.at(type).templateReference.Instantiate(GetTransform());
    object.SetActive(false);
    object.GetTransform().SetLocalPose({}, {});
    FreeObjectsOf(type).emplace_back(object);
}

void PreLoadedTemplate::OnCreate() {
    for (std::size_t type = 0; type < templateInfoReferences.size(); ++type) {
        // Fractions are dropped: with 10 for each type, a ratio of 0.25 makes 2 objects, and one
        // of 0.05 makes none until the first pull.
        const float share = templateInfoReferences[type].ratioOfSpawn * float(numberOfTemplateForEachType);
        for (int left = engine::TruncateToInt(share); left > 0; --left) CreateObject(type);
    }
}

engine::SceneObject& PreLoadedTemplate::HandOut(std::size_t type) {
    // This reference outlives the call of CreateObject below, because resizing the outer vector to
    // the size it already has moves nothing.
    FreeList& free = FreeObjectsOf(type);
    // A borrower may have moved an object under a parent that has gone since.
    while (!free.empty() && !free.front()) free.pop_front();
    if (free.empty()) CreateObject(type);

    engine::SceneObject& object = *free.front();
    free.pop_front();
    m_ListOfActivePreloadedTemplate.push_back({type, object});
    object.SetActive(true);
    return object;
}

PreLoadedTemplate::FreeList& PreLoadedTemplate::FreeObjectsOf(std::size_t type) {
    // Sizing on each use lets objects be created or pulled even before OnCreate has run.
    m_ListOfPreloadedTemplate.resize(templateInfoReferences.size());
    return m_ListOfPreloadedTemplate[type];
}

const std::vector<PriorityBound>& PreLoadedTemplate::Bands() {
    // Computed at the first draw and then kept, so a ratio changed later does not affect the
    // draws.
    if (priorityBoundary.empty()) {
        std::vector<float> weights;
        for (const TemplateInfo& info : templateInfoReferences) weights.push_back(info.ratioOfSpawn);
        priorityBoundary = MathFunction::GetPriorityBound(weights);
    }
    return priorityBoundary;
}
