/*
 * Links a body part's health and the car's bounce to what is seen. The first frame subscribes to
 * both sources; from then on hits write to the part's blink material, and bounce updates shift its
 * mesh.
 */
#include "game/vehicle/body_part.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/extensions/transform_extensions.h"
#include "game/race/car_bounce_controller.h"
#include "game/race/car_controller.h"
#include "game/vehicle/health_block.h"

namespace {

constexpr float kWobbleStiffness = 0.25f;

}  // namespace

void BodyPart::OnFirstFrame() {
    carController = CarController::Instance;
    carController->carBounceController->onBounceUpdate.Add(this, &BodyPart::Wobble);

    healthBlock = Owner().Get<HealthBlock>();
    healthBlock->onHealthIsZero.Add(this, &BodyPart::OnHealthIsZero);
    healthBlock->onDamageTaken.Add(this, [this] { UpdateDamageEffect(healthBlock->healthPercentage()); });

    // Each part needs its own copy of the material, or a hit on one would show on all that share
    // it.
    blinkMat = std::make_shared<engine::Material>(*blinkMat);
    mesh->Owner().GetInChildren<engine::MeshRenderer>()->SetMaterial(blinkMat);
}

void BodyPart::Wobble() {
    if (!carController->CarStarted() || isKnockedOff) return;
    // The offset is looked up from the part's own position while the mesh is what moves, so one
    // wobble does not feed into the next.
    const glm::vec3 place = GetTransform().LocalPosition();
    TransformExtensions::LocalMoveY(
        *mesh, carController->carBounceController->GetParticleOffset(place, kWobbleStiffness));
}

void BodyPart::UpdateDamageEffect(float ratio) {
    if (deathApplied) return;
    currentHealthRatio = ratio;
    // Stores the moment of the hit, not a duration; nothing here has to switch the effect off
    // later.
    if (showDamageIndicator) blinkMat->SetFloat(engine::property::kLastDamageTime, engine::time::Now());
    if (showHealthIndicator) blinkMat->SetFloat(engine::property::kHealthRatio, ratio);
}

void BodyPart::ShowDeathEffect() {
    if (deathApplied) return;
    if (showFumes && fume) fume->SetActive(true);
    if (showHealthIndicator) blinkMat->SetFloat(engine::property::kHealthRatio, 0.0f);
}
