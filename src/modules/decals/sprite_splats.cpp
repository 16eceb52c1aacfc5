/*
 * Places pooled paint splats and shows or hides them through animator triggers.
 * `EnableSpriteSplatting` sets the pictures and the flag that `CreateSplatterWithColor` checks;
 * the gradient variant picks a colour and goes the same way. New splats join a list, which
 * `HideAllSplat` works through. `OnCreate` must run before `GetDistanceFromTarget`, which uses the
 * transform and distance stored there.
 */
#include "modules/decals/sprite_splats.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helpers/single_instance.h"
#include "modules/haptics/haptic_feedback_controller.h"
#include "modules/template_pools/pre_loaded_template.h"

void SpriteSplatter::ShowSplat(engine::Color color, int sortingOrder) const {
    if (sortingOrder != kOwnOrder) spriteRendererReference->sortingOrder = sortingOrder;
    spriteRendererReference->color = color;
    animatorReference->SetTrigger("APPEAR");
}

void SpriteSplatter::HideSplat() const {
    animatorReference->SetTrigger("DISAPPEAR");
}

void DecyleUsingSpriteMaskController::EnableSpriteSplatting(
    std::shared_ptr<engine::Sprite> contentSprite, std::shared_ptr<engine::Sprite> backgroundSprite) {
    contentSpriteRenderer->sprite = std::move(contentSprite);
    if (backgroundSprite) backgroundSpriteRenderer->sprite = std::move(backgroundSprite);
    // Splats on show stay visible, but a later `HideAllSplat` no longer reaches them.
    m_ActiveSplatter.clear();
    m_IsSpriteSplattingEnabled = true;
}

void DecyleUsingSpriteMaskController::CreateSplatterWithColor(glm::vec3 position, engine::Color color,
                                                              int sortingOrder) {
    if (!m_IsSpriteSplattingEnabled) return;
    HapticFeedbackController::Instance->TapPopVibrate();
    // A `rotationVarient` of 0.25 allows up to 90 degrees, and a `scaleVarient` of 0.3 gives 0.7
    // to 1 times `splatSize`.
    const float turns = engine::random::Range(0.0f, rotationVarient);
    const float scale = engine::random::Range(1.0f - scaleVarient, 1.0f);

    const auto object = preloadedSpriteSplat->PullPreloadedTemplate();
    if (!object) return;
    object->GetTransform().SetPose(position, engine::FromEuler(0.0f, 0.0f, turns * 360.0f));
    object->GetTransform().SetLocalScale(splatSize * scale);

    const auto splat = object->Get<SpriteSplatter>();
    splat->ShowSplat(color, sortingOrder);
    m_ActiveSplatter.push_back(splat);
}

void DecyleUsingSpriteMaskController::CreateSplatterWtthGradient(
    glm::vec3 position, const std::optional<engine::Gradient>& gradient, int sortingOrder) {
    const engine::Color color = (gradient ? *gradient : defaultSplatGradient).At(engine::random::Value());
    CreateSplatterWithColor(position, color, sortingOrder);
}

float DecyleUsingSpriteMaskController::GetDistanceFromTarget(glm::vec2 position) const {
    const glm::vec2 centre = m_TransformReferenceForBackgroundSpriteRenderer->Position();
    return glm::distance(centre, position) / m_MaxDistance;
}

void DecyleUsingSpriteMaskController::OnCreate() {
    if (!BecomeLastingInstance(Instance, *this)) return;
    m_TransformReferenceForBackgroundSpriteRenderer = backgroundSpriteRenderer->GetTransform();
    // Half the diagonal, measured once: a scale of 6 by 8 gives 5, so a point 2.5 from the centre
    // is at 0.5.
    m_MaxDistance =
        glm::length(glm::vec2(m_TransformReferenceForBackgroundSpriteRenderer->LocalScale())) * 0.5f;
}

// Works on its own copy of the list, because the controller may add to or clear the original while
// this runs over several frames. A splat destroyed in the meantime is passed over.
engine::Routine DecyleUsingSpriteMaskController::HideOneByOne(engine::Refs<SpriteSplatter> splats) {
    for (const auto& splat : splats) {
        if (splat) splat->HideSplat();
        co_await engine::EndOfFrame();
    }
}
