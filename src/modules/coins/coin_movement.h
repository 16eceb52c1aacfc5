#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Widget;
}  // namespace engine

/// A coin that flies to a point in the plane z = 0 and shrinks away. A second after its start it credits its
/// value to `gameplay::GameManager`, and a label with that value rises in its place.
class CoinMovement : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> coinCircleReference;       ///< Tinted; optional.
    engine::Ref<engine::ParticleSystem> coinSparkeTrailReference;  ///< Tinted; optional.

    /// `t_SpawnPosition` is where it flies to. It is also the label's anchored position, so the label's
    /// parent should be a world canvas at the origin, a unit to a unit.
    void StartCoinMovement(engine::Ref<engine::Transform> t_CoinInfoParent,
                           engine::ObjectTemplate t_CoinInfoTemplate,
                           engine::Ref<engine::Transform> t_CoinParentInHeirarchy, glm::vec2 t_SpawnPosition,
                           engine::Color t_CoinColor, int t_CoinValue,
                           bool t_ShowCoinUpdateInGameplay = true);

protected:
    void OnFirstFrame() override;

private:
    engine::Routine Fly();
    engine::Widget& ShowLabel() const;

    glm::vec2 m_InitialScale{1.0f};
    engine::Ref<engine::Transform> m_CoinParentInHeirarchy;
    glm::vec2 m_SpawnPosition;
    int m_CoinValue = 0;
    engine::Color m_CoinColor;
    engine::Ref<engine::Transform> m_CoinInfoParent;
    engine::ObjectTemplate m_CoinInfoTemplate;
    bool m_ShowCoinUpdateInGameplay = true;           ///< Kept for callers; the label is always shown.
    bool m_IsCoinMovementControllerRunnning = false;  ///< Set once the flight has started.
    engine::RoutineHandle flight;
};
