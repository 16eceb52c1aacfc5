#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/object_template.h"

namespace engine {
class Camera;
class CanvasScaler;
class Label;
}  // namespace engine

class BarUI;

/// The race's HUD: the health bar over the vehicle, the wheel counter, floating numbers and sparks. Its
/// object covers a canvas with a scaler.
class PlayerEffectsController : public engine::Component {
public:
    /// Game seconds over which a part's losses are summed into one number; also the least loss that counts.
    static constexpr float HP_LOSS_DELAY = 0.35f;

    static inline engine::Ref<PlayerEffectsController> Instance;

    engine::Ref<BarUI> bar;
    engine::Ref<engine::Label> wheelCountText;
    engine::ObjectTemplate floatyHPLossTemplate;    ///< With a `TROV::FloatyText` at its root.
    engine::ObjectTemplate floatyCashGainTemplate;  ///< Likewise.
    engine::ObjectTemplate sparkParticleTemplate;
    engine::Color cashColor;
    engine::Color hplossColor;
    engine::Curve damageParticleScaleCurve;  ///< The scale of a spark, read at 1 for a damage of 100.
    /// Canvas units that a floating number rises. None is shown where it would rise through the health bar.
    float numberRise = 0.0f;

    float cashCollected = 0.0f;  ///< All that has been shown as gained in this race.

    /// `amount` is negative. Without a part, it shows at the vehicle.
    static void ShowHPLoss(engine::Ref<engine::Transform> part, float amount);
    static void ShowCashGainNow(glm::vec3 worldPoint, float value);
    static void ShowCollisionSpark(glm::vec3 worldPoint, float damage);

    void UpdateHealthBar(float current, float max);
    void UpdateWheelText();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnLateFrame() override;

    void OnRaceStart();
    void QueueLoss(engine::Ref<engine::Transform> part, float amount);
    void ShowLoss(engine::Ref<engine::Transform> part, float amount);
    void ShowNumber(const engine::ObjectTemplate& look, glm::vec3 worldPoint, std::string text,
                    engine::Color color);
    glm::vec2 CanvasPointOver(glm::vec3 worldPoint) const;
    void PlaceOver(engine::SceneObject& element, glm::vec3 worldPoint) const;
    /// Beside the numbers that are still rising near there and the way up through the health bar, and
    /// remembered as one of them.
    glm::vec2 PlaceNumber(glm::vec2 wanted, glm::vec2 size);
    void ReturnLater(engine::Ref<engine::SceneObject> effect);

    struct RisingNumber {
        engine::Rect box;  ///< In the canvas, where it was shown.
        float shownAt;     ///< Game seconds.
    };

    engine::Ref<engine::CanvasScaler> cs;
    engine::Ref<engine::Camera> cam;
    int initialWheelCount = 0;
    /// The losses of each part whose number has yet to show.
    std::unordered_map<engine::Ref<engine::Transform>, float> pendingDic;
    std::vector<RisingNumber> risingNumbers;
};
