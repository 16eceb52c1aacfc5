#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

/// A bubble with an emoji, a text or both. A text colour of (0, 0, 0, 0) means black.
class ChacterExpressionAttribute final : public engine::Component {
public:
    engine::Ref<engine::Image> expressionBackgroundImageReference;  ///< Behind the emoji; optional.
    engine::Ref<engine::Image> expressionImageReference;
    engine::Ref<engine::Label> characterDialouge;
    engine::Ref<engine::Animator> animatorReference;         ///< With "APPEAR", "SWITCH" and "DISAPPEAR".
    engine::Ref<engine::ParticleSystem> expressionparticle;  ///< Optional.

    /// Makes it appear. Without a sprite, the emoji and its backdrop are hidden for good.
    void PreProcess(std::shared_ptr<engine::Sprite> sprite, std::string text, engine::Color textColor);
    void ChangeEmojiSprite(std::shared_ptr<engine::Sprite> sprite, bool showChangeAnimation);
    void ChangeDialouge(std::string text, bool showChangeAnimation, engine::Color textColor);
    /// Makes it disappear, follow the character for one more second, and destroy its object.
    void PostProcess(engine::Ref<engine::Transform> followed, glm::vec3 displacement);

private:
    void ShowChange();
    engine::Routine Leave(engine::Ref<engine::Transform> followed, glm::vec3 displacement);
};
