/*
 * Keeps the list of enabled enemies and passes their spawn and kill events on to the derived
 * class. Enemies add and remove themselves and raise the events, which are heard only while this
 * component is enabled.
 */
#include "modules/ai/ai_controller.h"

#include "modules/ai/base_ai.h"

void AIController::Register(BaseAI& ai) {
    // An enemy that is already listed is not added again.
    if (std::ranges::find(_listOfAI, engine::Ref(ai)) == _listOfAI.end()) _listOfAI.emplace_back(ai);
}

void AIController::Unregister(BaseAI& ai) {
    std::erase(_listOfAI, engine::Ref(ai));
}

const engine::Refs<BaseAI>& AIController::GetListOfAIByDistance(const engine::Transform& referencePoint) {
    const auto distanceOf = [&](const engine::Ref<BaseAI>& ai) {
        return glm::distance(ai->GetTransform().Position(), referencePoint.Position());
    };
    // Each pass brings the nearest remaining enemy to `place`: distances 5, 3, 1 become 1, 5, 3
    // and then 1, 3, 5. The caller gets the live list, which later registrations and sorts change.
    for (auto place = _listOfAI.begin(); place != _listOfAI.end(); ++place) {
        for (auto later = place + 1; later != _listOfAI.end(); ++later) {
            if (distanceOf(*later) < distanceOf(*place)) std::iter_swap(place, later);
        }
    }
    return _listOfAI;
}

void AIController::OnEnable() {
    GameBehaviour::OnEnable();
    OnAISpawnedEvent.Add(this, &AIController::OnSpawnedCallback);
    OnAIKilledEvent.Add(this, &AIController::OnKilledCallback);
}

void AIController::OnDisable() {
    GameBehaviour::OnDisable();
    OnAISpawnedEvent.Remove(this, &AIController::OnSpawnedCallback);
    OnAIKilledEvent.Remove(this, &AIController::OnKilledCallback);
}
