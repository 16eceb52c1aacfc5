#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

class BarUI;

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// The bars that show the drive force and the health of the vehicle as it is built.
class AssembleStatPanel final : public engine::Component {
public:
    /// The drive forces that the bar spans from empty to full: from a little below the first cockpit's on
    /// four basic wheels to a little above the last one's on four racing wheels. Drawn from 0, each cockpit
    /// and part would barely move it.
    static constexpr float LEAST_SPEED_FORCE_VALUE = 0.6f;
    static constexpr float MAX_SPEED_FORCE_VALUE = 2.0f;
    static constexpr float MAX_HEALTH_VALUE = 1500.0f;

    engine::Ref<engine::Animator> speedAnim;  ///< Both have the states "gain" and "loss".
    engine::Ref<engine::Animator> healthAnim;
    engine::Ref<BarUI> speedBar;
    engine::Ref<BarUI> healthBar;

    /// False while the saved vehicle is rebuilt, when the bars jump to their values.
    static bool EnableLoadEffects();
    static void Set(BarUI& bar, engine::Animator& animator, float value, float maxValue);

    void SetSpeedValue(float value) {
        Set(*speedBar, *speedAnim, std::max(value - LEAST_SPEED_FORCE_VALUE, 0.0f),
            MAX_SPEED_FORCE_VALUE - LEAST_SPEED_FORCE_VALUE);
    }
    void SetHealthValue(float value) { Set(*healthBar, *healthAnim, value, MAX_HEALTH_VALUE); }
};

/// Draws the eye to the part counter when the vehicle is full.
class BlockCounterPanel final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> message;
    engine::Ref<engine::Transform> flash;
    engine::Ref<engine::Label> counter;

    void Scream();
    /// Ends the flashing.
    void ResetLoop();

private:
    engine::TweenHandle pulse;
};
