#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "foundation/scheduling/stepped_routines.h"

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class DecyleForTexture;

/// Paints marks, at random places or under the finger, on a copy of a sprite, which the sprite renderer on
/// its object shows. The marks are those of the painter's first cut texture.
class DecylerController final : public engine::Component {
public:
    bool isUseEmbededTouchControl = false;
    engine::Ref<DecyleForTexture> decyleForTexture;
    float delayOfRandomDecyle = 1.0f;  ///< Game seconds between random marks.
    engine::Gradient decyleColor;      ///< Each mark takes a random colour from it.
    engine::Ref<engine::Camera> cameraRefeference;
    std::shared_ptr<engine::Sprite> defaultSpriteToDecyle;

    // These two switch only the painting by touch.
    void EnableDecycle() { m_IsDecyleEnabled = true; }
    void DisableDecycle() { m_IsDecyleEnabled = false; }

    /// Unless random marks are falling already, starts on a fresh copy and paints the first at once. Marks
    /// that were stopped but have not yet ended go on.
    void StartRandomDecyle();
    /// The marks stop before the next one.
    void StopRandomDecyle() { m_IsRandomDecyleControllerRunning = false; }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Routine PaintAtRandom();
    void ShowFreshCopy();
    void PaintMark(glm::vec2 position);

    engine::Ref<engine::SpriteRenderer> m_SpriteRendererReference;
    SoleRoutine randomMarks;
    bool showsCopy = false;
    bool m_IsDecyleEnabled = false;
    bool m_IsTouchPressed = false;
    bool m_IsRandomDecyleControllerRunning = false;
    glm::vec2 m_TouchPosition;
};
