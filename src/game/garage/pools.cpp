/*
 * Hands out the garage's parts and markers and takes them back, with an object pool behind each
 * template. `Pools::OnCreate` publishes both pool lists through statics and then fills them, so
 * the static functions work only after it has run. A request picks a pool by the number of its
 * `PartType`, then a template by ID. `GetPart` and `Release` of a part also move the count of its
 * shop slot, while `GetSavedPart` and the marker calls leave it alone.
 */
#include "game/garage/pools.h"

#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "game/garage/target_handler.h"
#include "game/vehicle/cockpit.h"
#include "game/vehicle/health_block.h"
#include "game/vehicle/speed_block.h"

// Pools are appended in the order of `templates`, which is what lets an ID index both lists. A
// second call would append a second set.
void TemplatePools::CreatePools() {
    for (const engine::ObjectTemplate& original : templates) {
        pools.push_back(decltype(pools)::value_type({
            .create = [this, original] { return engine::Ref(original.Instantiate(GetTransform())); },
            .onTake = [](const auto& instance) { instance->SetActive(true); },
            .onReturn = [](const auto& instance) { instance->SetActive(false); },
            .onDiscard = [](const auto& instance) { engine::Destroy(instance); },
            .capacity = capacity,
            .maxSize = maxPoolSize,
        }));
    }
}

engine::SceneObject& TemplatePools::Take(int ID) {
    return *pools.at(ID).Take();
}

// The instance may hang from another object, so it is moved under this component before the pool
// hides or destroys it.
void TemplatePools::GiveBack(int ID, engine::SceneObject& instance) {
    instance.GetTransform().SetParent(GetTransform());
    pools.at(ID).Return(instance);
}

Part& PartPool::Get(int ID) {
    return *Take(ID).Get<Part>();
}

void PartPool::Release(int ID, Part& part) {
    GiveBack(ID, part.Owner());
    part.GetTransform().SetLocalScale(kLooseScale);
}

Target& TargetPool::Get(int ID) {
    return *Take(ID).Get<Target>();
}

Target& TargetPool::Get(int ID, engine::Transform& parent) {
    Target& target = Get(ID);
    target.GetTransform().SetParent(parent);
    return target;
}

void TargetPool::Release(int ID, Target& target) {
    GiveBack(ID, target.Owner());
}

void Pools::OnCreate() {
    *poolPart = partPools;
    *poolTarget = targetPools;
    for (const auto& pool : partPools) pool->CreatePools();
    for (const auto& pool : targetPools) pool->CreatePools();
}

// The range check lets callers pass an ID decoded from a save: with three templates, -1 and 3 both
// give null. The type is not checked here.
const Part* Pools::FindTemplate(PartType type, int ID) {
    const auto& templates = poolPart->at(static_cast<int>(type))->templates;
    if (ID < 0 || ID >= std::ssize(templates)) return nullptr;
    return templates[ID].Prototype().Get<Part>().Get();
}

CockpitDetails Pools::GetCockpitDetails(int ID) {
    const auto& cockpit = poolPart->at(static_cast<int>(PartType::Cockpit))->templates.at(ID).Prototype();
    return {cockpit.Get<Cockpit>()->capacity, cockpit.Get<SpeedBlock>()->power,
            cockpit.Get<HealthBlock>()->maxHealth};
}

Part& Pools::GetPart(PartType type, int ID) {
    if (type != PartType::Cockpit) Tab::Tabs::SlotOf(type, ID).Get();
    return GetSavedPart(type, ID);
}

Part& Pools::GetSavedPart(PartType type, int ID) {
    return poolPart->at(static_cast<int>(type))->Get(ID);
}

// The slot's `Release` also saves the parts taken earlier: with 5 saved and 2 taken, 3 are shown,
// and afterwards 4 are both shown and saved.
void Pools::Release(Part& part) {
    part.assembled = false;
    if (part.type != PartType::Cockpit) Tab::Tabs::SlotOf(part.type, part.ID).Release();
    poolPart->at(static_cast<int>(part.type))->Release(part.ID, part);
}

Target& Pools::GetTarget(PartType type, int ID, engine::Transform& parent) {
    return poolTarget->at(static_cast<int>(type))->Get(ID, parent);
}

void Pools::Release(PartType type, int ID, Target& target) {
    poolTarget->at(static_cast<int>(type))->Release(ID, target);
}
