/*
 * Counts points per hit and shows each as a text label that grows while it jumps and shrinks while
 * it flies. `AddPointToUser` fills a pooled label and queues it, and one routine moves the queued
 * labels and returns them to the pool. That routine outlasts the level until the last label is
 * done.
 */
#include "modules/earning/point_earning_controller.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "modules/template_pools/pre_loaded_template.h"

namespace {

void Write(engine::Label& label, double amount, engine::Color color) {
    label.text = MathFunction::GetCurrencyInFormatInNonDecimal(amount) + "$";
    // A colour with all components near zero, alpha included, means that the label keeps its own.
    // Opaque black has length 1 and is applied.
    if (glm::length(glm::vec4(color.r, color.g, color.b, color.a)) >= engine::kTinyLength)
        label.color = color;
}

}  // namespace

void PointEarningController::PreProcess(double t_PointEarnStateForLevel, float /*progression*/) {
    m_PointEarnStateForLevel = t_PointEarnStateForLevel;
    // Only the first call of a level resets the count; later ones just change the worth of a hit.
    if (!std::exchange(m_IsPointEarnControllerRunning, true)) m_NumberOfPointEarnedOnThisLevel = 0.0;
    EnsureLabelsMove();
}

void PointEarningController::AddPointToUser(glm::vec3 spawnPosition, glm::vec3 displacement,
                                            double multiplier, engine::Color color) {
    const double amount = WorthOfHit(m_PointEarnStateForLevel, multiplier);
    // Points count at once, so an empty pool costs only the label and not the amount.
    m_NumberOfPointEarnedOnThisLevel += amount;

    const engine::Ref<engine::SceneObject> object = pointContainer->PullPreloadedTemplate();
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    transform.SetParent(transformRefereneOfWorldSpaceCanvas);
    // The label's forward axis points away from the camera. This is set once and does not follow
    // the camera later.
    transform.SetPose(spawnPosition,
                      engine::LookRotation(spawnPosition - transformReferenceOfCamera->Position()));
    transform.SetLocalScale(0.0f);
    if (const auto label = object->Get<engine::Label>()) Write(*label, amount, color);

    // With a displacement of (0, 1, 0) and an `animationPosition` of (0, 3, 0), the jump ends 1
    // unit above the hit and the flight 4 units above it.
    m_ListOfCoinInfo.push_back(
        {{spawnPosition + displacement, glm::length(displacement), glm::length(animationPosition)},
         transform});
    EnsureLabelsMove();
}

void PointEarningController::EnsureLabelsMove() {
    if (!moving.IsRunning()) moving = StartRoutine(MoveLabels());
}

engine::Routine PointEarningController::MoveLabels() {
    const engine::Until nextTick = EveryStep(kFineStep);
    while (m_IsPointEarnControllerRunning || !m_ListOfCoinInfo.empty()) {
        co_await nextTick;
        const float seconds = frameShare.Take(engine::time::Delta());
        // Labels still moving are put back into the emptied list, which keeps the loop apart from
        // additions.
        for (PointInfo& label : std::exchange(m_ListOfCoinInfo, {})) {
            // A label whose object is gone is simply dropped, since its points are already
            // counted.
            if (!label.pointContainerTransformReference) continue;
            if (Move(label, seconds)) {
                m_ListOfCoinInfo.push_back(label);
            } else {
                pointContainer->PushPreloadedTemplate(label.pointContainerTransformReference->Owner(), true);
            }
        }
    }
}

bool PointEarningController::Move(PointInfo& label, float seconds) const {
    engine::Transform& object = *label.pointContainerTransformReference;
    if (!label.isInitialDisplacementComplete) {
        if (const auto progress = label.Jump(object, pointMovementSpeed, seconds))
            object.SetLocalScale(*progress);
        return true;
    }
    const glm::vec3 target = label.initialPositionOfDisplacement + animationPosition;
    const auto progress = label.FlyTo(object, target, pointMovementSpeed, seconds);
    // Three quarters of the way the scale is 0.25. It is not set on arrival, but the next use of
    // the object starts from zero anyway.
    if (progress) object.SetLocalScale(1.0f - *progress);
    return progress.has_value();
}
