#include "modules/earning/point_earning_controller.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "foundation/scheduling/stepped_routines.h"
#include "modules/template_pools/pre_loaded_template.h"

namespace {

void Write(engine::Label& label, double amount, engine::Color color) {
    label.text = MathFunction::GetCurrencyInFormatInNonDecimal(amount) + "$";
    if (glm::length(glm::vec4(color.r, color.g, color.b, color.a)) >= engine::kTinyLength)
        label.color = color;
}

}  // namespace

void PointEarningController::AddPointToUser(glm::vec3 spawnPosition, glm::vec3 displacement,
                                            double multiplier, engine::Color color) {
    const double amount = WorthOfHit(multiplier);
    earnedOnThisLevel += amount;

    const engine::Ref<engine::SceneObject> object = pointContainer->PullPreloadedTemplate();
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    transform.SetParent(transformRefereneOfWorldSpaceCanvas);
    transform.SetPose(spawnPosition,
                      engine::LookRotation(spawnPosition - transformReferenceOfCamera->Position()));
    transform.SetLocalScale(0.0f);
    if (const auto label = object->Get<engine::Label>()) Write(*label, amount, color);

    m_ListOfCoinInfo.push_back(
        {transform, spawnPosition + displacement, glm::length(displacement), glm::length(animationPosition)});
    if (!moving.IsRunning()) moving = StartRoutine(MoveLabels());
}

engine::Routine PointEarningController::MoveLabels() {
    while (!m_ListOfCoinInfo.empty()) {
        co_await engine::Seconds(kFineStep);
        for (PointInfo& label : std::exchange(m_ListOfCoinInfo, {})) {
            if (!label.transform) continue;
            if (Move(label)) {
                m_ListOfCoinInfo.push_back(label);
            } else {
                pointContainer->PushPreloadedTemplate(label.transform->Owner(), true);
            }
        }
    }
}

bool PointEarningController::Move(PointInfo& label) const {
    const float seconds = engine::time::Delta();
    if (!label.isInitialDisplacementComplete) {
        if (const auto progress = label.Jump(pointMovementSpeed, seconds))
            label.transform->SetLocalScale(*progress);
        return true;
    }
    const glm::vec3 target = label.initialPositionOfDisplacement + animationPosition;
    const auto progress = label.FlyTo(target, pointMovementSpeed, seconds);
    if (progress) label.transform->SetLocalScale(1.0f - *progress);
    return progress.has_value();
}
