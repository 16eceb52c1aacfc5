/*
 * Runs a coin's flight, shrinking, credit and label in a single routine, `Fly`, whose stages
 * follow the time since it started. `StartCoinMovement` must store the target, colour and value
 * before it starts that routine, which reads them from the members. The coin's object outlives its
 * visible part, because the routine on it still has to raise the label.
 */
#include "modules/coins/coin_movement.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "modules/gameplay/game_manager.h"

namespace {

// Game seconds from the start of the flight.
constexpr float kArrived = 0.5f;
constexpr float kShrunk = 0.75f;
constexpr float kCredited = 1.0f;
constexpr float kLabelRisen = 2.0f;
constexpr float kGone = 3.0f;

constexpr glm::vec2 kLabelRise{0.0f, 1.0f};

}  // namespace

void CoinMovement::StartCoinMovement(engine::Ref<engine::Transform> t_CoinInfoParent,
                                     engine::ObjectTemplate t_CoinInfoTemplate,
                                     engine::Ref<engine::Transform> t_CoinParentInHeirarchy,
                                     glm::vec2 t_SpawnPosition, engine::Color t_CoinColor, int t_CoinValue,
                                     bool t_ShowCoinUpdateInGameplay) {
    m_CoinParentInHeirarchy = t_CoinParentInHeirarchy;
    m_CoinInfoParent = t_CoinInfoParent;
    m_CoinInfoTemplate = std::move(t_CoinInfoTemplate);
    m_SpawnPosition = t_SpawnPosition;
    m_CoinColor = t_CoinColor;
    m_CoinValue = t_CoinValue;
    m_ShowCoinUpdateInGameplay = t_ShowCoinUpdateInGameplay;
    if (coinSparkeTrailReference) coinSparkeTrailReference->startColor = t_CoinColor;
    if (coinCircleReference) coinCircleReference->color = t_CoinColor;

    // A second call drops the earlier flight, and its value too if that was not yet credited.
    flight.Stop();
    flight = StartRoutine(Fly());
    m_IsCoinMovementControllerRunnning = true;
}

void CoinMovement::OnFirstFrame() {
    m_InitialScale = GetTransform().LocalScale();
}

engine::Routine CoinMovement::Fly() {
    const auto age = [start = engine::time::Now()] { return engine::time::Now() - start; };
    engine::Transform& coin = GetTransform();
    coin.SetParent(m_CoinParentInHeirarchy);

    while (age() < kArrived) {
        // The step starts from where the coin is now, not from where it set out, so the pull grows
        // quickly: at 0.25 seconds a single frame covers half of the way that is left.
        coin.SetPosition({engine::Lerp(glm::vec2(coin.Position()), m_SpawnPosition, age() / kArrived), 0.0f});
        co_await engine::EndOfFrame();
    }
    // The last frame of the loop may fall short of the target.
    coin.SetPosition({m_SpawnPosition, 0.0f});

    while (age() < kCredited) {
        // The bounds are reversed, so the factor falls from 1 at 0.5 seconds to 0 at 0.75; at 0.6
        // it is 0.6.
        coin.SetLocalScale({m_InitialScale * engine::InverseLerp(kShrunk, kArrived, age()), 0.0f});
        co_await engine::EndOfFrame();
    }
    coin.SetLocalScale(0.0f);
    gameplay::GameManager::Instance->UpdateInGameCurrency(m_CoinValue);

    const engine::Ref label = ShowLabel();
    engine::Destroy(label->Owner(), kGone - kCredited);
    engine::Destroy(Owner(), kGone - kCredited);
    // The label may be destroyed before the coin, so the reference is checked in each frame.
    while (label && age() < kLabelRisen) {
        const float pull = engine::InverseLerp(kCredited, kLabelRisen, age());
        label->SetAnchoredPosition(
            engine::Lerp(label->AnchoredPosition(), m_SpawnPosition + kLabelRise, pull));
        co_await engine::EndOfFrame();
    }
}

engine::Widget& CoinMovement::ShowLabel() const {
    engine::SceneObject& object = m_CoinInfoTemplate.Instantiate(GetTransform().Position(), {});
    object.GetTransform().SetParent(m_CoinInfoParent);
    engine::Label& label = *object.Get<engine::Label>();
    label.color = m_CoinColor;
    label.text = fmt::format("+{} $", m_CoinValue);
    label.GetWidget().SetAnchoredPosition(m_SpawnPosition);
    return label.GetWidget();
}
