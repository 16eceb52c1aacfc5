/*
 * Paints marks on a copy of a sprite's texture, at random on a timer or where a finger rests.
 * `OnFrame` records the touch and `OnPhysicsStep` turns it into a place on the sprite, while
 * `PaintAtRandom` draws its own places; both end in `PaintMark`. A touch makes the copy only if
 * none has been shown yet, whereas a new random routine starts with another copy and so drops
 * earlier marks.
 */
#include "modules/decals/decyler_controller.h"

#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "modules/decals/decyle_for_texture.h"

namespace {

// Lowers a draw of 1 to the largest float below it, since the painter refuses a position of 1.
float RandomBelowOne() {
    return std::min(engine::random::Value(), std::nextafter(1.0f, 0.0f));
}

/// Where the ray meets the sprite's plane, in fractions of the sprite.
std::optional<glm::vec2> PlaceOn(const engine::SpriteRenderer& renderer, const engine::Ray& ray) {
    const engine::Transform& plane = renderer.GetTransform();
    const std::optional<float> distance = engine::Plane{plane.Position(), plane.Forward()}.Raycast(ray);
    if (!distance || *distance < 0.0f) return std::nullopt;

    const engine::Rect rect = renderer.LocalRect();
    // With a rect from -2 to 2, a local x of 1 becomes (1 + 2) / 4 = 0.75.
    return (glm::vec2(plane.PointToLocal(ray.PointAt(*distance))) - rect.min) / rect.Size();
}

}  // namespace

void DecylerController::OnCreate() {
    m_SpriteRendererReference = Owner().Get<engine::SpriteRenderer>();
}

void DecylerController::OnFrame() {
    const auto touch = engine::input::PrimaryTouch();
    m_IsTouchPressed = isUseEmbededTouchControl && touch && touch->phase != engine::TouchPhase::Ended;
    if (m_IsTouchPressed) m_TouchPosition = touch->position;
}

void DecylerController::OnPhysicsStep() {
    if (!m_IsDecyleEnabled || !m_IsTouchPressed) return;
    if (!showsCopy) ShowFreshCopy();
    if (const auto place =
            PlaceOn(*m_SpriteRendererReference, cameraRefeference->ScreenRay(m_TouchPosition))) {
        PaintMark(*place);
    }
}

void DecylerController::StartRandomDecyle() {
    // Set before the start, as the routine tests it ahead of its first mark.
    m_IsRandomDecyleControllerRunning = true;
    randomMarks.StartUnlessRunning(*this, PaintAtRandom());
}

engine::Routine DecylerController::PaintAtRandom() {
    const engine::Wait pause = engine::Seconds(delayOfRandomDecyle);
    ShowFreshCopy();
    while (m_IsRandomDecyleControllerRunning) {
        PaintMark({RandomBelowOne(), RandomBelowOne()});
        co_await pause;
    }
}

void DecylerController::ShowFreshCopy() {
    const engine::Texture& original = *defaultSpriteToDecyle->GetTexture();
    auto copy = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(original));
    // The mean of both sides: 512 by 256 pixels gives 384 per unit.
    copy->pixelsPerUnit = float(original.Width() + original.Height()) / 2.0f;
    m_SpriteRendererReference->sprite = std::move(copy);
    showsCopy = true;
}

void DecylerController::PaintMark(glm::vec2 position) {
    // The texture is painted in place, so the returned pointer is not needed.
    decyleForTexture->GetDecyleTexture(0, m_SpriteRendererReference->sprite->GetTexture(), position,
                                       decyleColor.At(engine::random::Value()));
}
