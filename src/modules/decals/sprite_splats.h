#pragma once

#include <memory>
#include <optional>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class PreLoadedTemplate;

/// One splat of paint.
class SpriteSplatter final : public engine::Component {
public:
    /// In place of a sorting order: the one that the renderer has.
    static constexpr int kOwnOrder = -1;

    engine::Ref<engine::SpriteRenderer> spriteRendererReference;
    engine::Ref<engine::Animator> animatorReference;  ///< With "APPEAR" and "DISAPPEAR".

    void ShowSplat(engine::Color color, int sortingOrder) const;
    void HideSplat() const;
};

/// Throws pooled splats, each with a random turn and size, onto a background. Splats that carry a sprite mask
/// reveal the content picture. It outlives its scene, so its pool and renderers belong below it.
class DecyleUsingSpriteMaskController final : public engine::Component {
public:
    static inline engine::Ref<DecyleUsingSpriteMaskController> Instance;

    engine::Gradient defaultSplatGradient;
    float rotationVarient = 0.0f;  ///< The largest turn, in whole turns.
    float scaleVarient = 0.0f;     ///< The largest share by which a splat is smaller than `splatSize`.
    float splatSize = 1.0f;
    engine::Ref<PreLoadedTemplate> preloadedSpriteSplat;
    engine::Ref<engine::SpriteRenderer> contentSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> backgroundSpriteRenderer;

    /// Forgets the splats made so far. Without a background sprite, the present one stays.
    void EnableSpriteSplatting(std::shared_ptr<engine::Sprite> contentSprite,
                               std::shared_ptr<engine::Sprite> backgroundSprite = {});
    void DisableSpriteSplatting() { m_IsSpriteSplattingEnabled = false; }
    bool IsSpriteSplattingEnabled() const { return m_IsSpriteSplattingEnabled; }

    // These do nothing unless splatting is enabled.
    void CreateSplatterWithColor(glm::vec3 position, engine::Color color,
                                 int sortingOrder = SpriteSplatter::kOwnOrder);
    void CreateSplatterWtthGradient(glm::vec3 position, const std::optional<engine::Gradient>& gradient = {},
                                    int sortingOrder = SpriteSplatter::kOwnOrder);

    /// Hides the splats that there are now, one in each frame. They do not go back to the pool.
    void HideAllSplat() { StartRoutine(HideOneByOne(m_ActiveSplatter)); }

    /// From 0 at the background's centre to 1 at the corners of a background that is as large as its scale.
    float GetDistanceFromTarget(glm::vec2 position) const;

protected:
    void OnCreate() override;

private:
    static engine::Routine HideOneByOne(engine::Refs<SpriteSplatter> splats);

    engine::Refs<SpriteSplatter> m_ActiveSplatter;
    float m_MaxDistance = 0.0f;
    engine::Ref<engine::Transform> m_TransformReferenceForBackgroundSpriteRenderer;
    bool m_IsSpriteSplattingEnabled = false;
};
