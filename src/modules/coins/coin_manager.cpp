/*
 * Runs the coins of a level through routines that share state. `AddOre` puts world coins in a
 * list, and one routine moves them at the end of each frame and drops those that are missed or
 * destroyed. Payments go through a queue of packets, from which another routine launches flying
 * coins. The magnet is a flag that the mover reads, set by the power-up routine and by the pull at
 * the end of a won level. `PreProcess` must come before coins register, since it empties the list
 * and works out the ramp that `AddOre` uses.
 */
#include "modules/coins/coin_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/scheduling/stepped_routines.h"
#include "modules/coins/coin_movement.h"
#include "modules/gameplay/game_manager.h"

namespace {

// The first that divides the amount is taken, so the order matters: 50 is paid as two coins of 25,
// while 26 fits none and becomes 26 coins of 1.
constexpr int kDenominations[] = {25, 10, 7, 6, 5, 4, 3};
constexpr float kMissedWithin = 0.1f;
constexpr float kMagnetTick = 0.1f;
constexpr float kMagnetFadeTime = 0.25f;
constexpr float kPauseBeforePullingIn = 0.25f;

}  // namespace

void CoinManager::PreProcess() {
    // An unfinished pull would have switched the magnet off only at its end, so stopping it must
    // do that here, or the new level's coins would be caught at once.
    if (ending.IsRunning()) DisablePlayerMagnetPulling();
    ending.Stop();
    m_ActiveCoinInMap.clear();
    m_CoinData.Clear();
    m_IsGameEnd = false;
    // At speed 3 and acceleration 1.5 the ramp lasts 2 seconds.
    m_TimeToReachMaxVelocity = coinAcceleration > 0.0f ? coinFallingSpeed / coinAcceleration : 0.0f;
    StartCoinMovementController();
}

void CoinManager::RestoreToDefault(bool t_IsSuccessfullyEnded) {
    m_IsGameEnd = true;
    m_IsSuccessfullyEnded = t_IsSuccessfullyEnded;
    DisableMagnetAsPowerUp();
    ending.Stop();
    if (m_IsSuccessfullyEnded) {
        ending = StartRoutine(PullInTheRest());
    } else {
        RemoveTheRest();
    }
}

void CoinManager::StartCoinMovementController() {
    m_IsCoinMovementControllerRunning = true;
    if (!coinMovement.IsRunning()) coinMovement = StartRoutine(MoveWorldCoins());
}

void CoinManager::AddOre(engine::Transform& coin, engine::Ref<engine::TrailRenderer> trail) {
    coin.SetParent(spawnCoinParent);
    const glm::vec2 fall = MathFunction::ConvertUnitVectorToVector(coinFallingDirection) * distanceToBeTravel;
    m_ActiveCoinInMap.push_back(
        {glm::vec2(coin.Position()) + fall, coin, trail, engine::time::Now() + m_TimeToReachMaxVelocity});
}

void CoinManager::AddCoinToUser(int amount) {
    AddCoinToUser(amount, DrawDefaultColor());
}

void CoinManager::AddCoinToUser(int amount, engine::Color color, engine::Ref<engine::Transform> spawnPoint) {
    m_CoinSpawnPoint = spawnPoint;
    m_CoinData.Add(amount, color, kDenominations);
    if (!paying.IsRunning()) paying = StartRoutine(PayPackets());
}

void CoinManager::EnableMagnetAsPowerUp(float duration) {
    // While time is left, the running routine simply gets more. Otherwise the old one may still be
    // fading out, and unless stopped it would end the new effect's particles.
    if (m_MagnetPowerUpDuration > 0.0f) {
        m_MagnetPowerUpDuration += duration;
        return;
    }
    m_MagnetPowerUpDuration = duration;
    magnet.Stop();
    magnet = StartRoutine(RunMagnet());
}

void CoinManager::OnFirstFrame() {
    ReadGameSpeed();
    gameplay::GameManager::Instance->RegisterEventOnChangingGameSpeec({this, &CoinManager::ReadGameSpeed});
}

void CoinManager::ReadGameSpeed() {
    m_CurrentGameSpeed = gameplay::GameManager::Instance->GetGameSpeed();
}

engine::Routine CoinManager::MoveWorldCoins() {
    while (m_IsCoinMovementControllerRunning) {
        co_await engine::EndOfFrame();
        if (!m_IsCoinMovementControllerRunning) break;
        // The list is emptied first and refilled with the coins still in play; one that was
        // collected has an empty reference and falls out here.
        for (OreData& ore : std::exchange(m_ActiveCoinInMap, {})) {
            if (ore.transformReference && Move(ore)) m_ActiveCoinInMap.push_back(ore);
        }
    }
}

bool CoinManager::Move(OreData& ore) const {
    // Once caught, a coin stays caught even after the magnet ends; it can no longer be missed and
    // stays in the list until its object is gone.
    if (m_IsPlayerUsingMagnet && !ore.hasMagnetizedByPlayer) {
        ore.hasMagnetizedByPlayer = true;
        if (ore.trailRendererReference) ore.trailRendererReference->SetEnabled(true);
    }

    engine::Transform& coin = *ore.transformReference;
    const glm::vec2 goal =
        ore.hasMagnetizedByPlayer ? glm::vec2(coinTargetedPosition->Position()) : ore.destination;
    const glm::vec2 place =
        engine::MoveTowards(glm::vec2(coin.Position()), goal, SpeedOf(ore) * engine::time::Delta());
    coin.SetPosition({place, 0.0f});

    const bool missed = !ore.hasMagnetizedByPlayer && glm::distance(place, goal) <= kMissedWithin;
    if (missed) engine::Destroy(coin.Owner());
    return !missed;
}

float CoinManager::SpeedOf(OreData& ore) const {
    const float rampLeft = ore.timeToReachedMaxVelocity - engine::time::Now();
    if (rampLeft <= 0.0f) ore.hasReachedMaxSpeed = true;
    // With a ramp of 2 seconds, a coin registered half a second ago has 1.5 left and moves at 1 -
    // 0.75 = 0.25 of full speed. Without a ramp the time left is never positive, so nothing is
    // divided by zero.
    const float ramp = ore.hasReachedMaxSpeed ? 1.0f : 1.0f - rampLeft / m_TimeToReachMaxVelocity;
    const float boost = ore.hasMagnetizedByPlayer ? coinSpeedBoostOnMagnetized : 1.0f;
    return coinFallingSpeed * ramp * boost * m_CurrentGameSpeed;
}

engine::Color CoinManager::DrawDefaultColor() const {
    const int count = static_cast<int>(coinDefaultColor.size());
    if (count >= 3) return coinDefaultColor[engine::random::Range(1, count - 1)];
    return count > 0 ? coinDefaultColor.back() : engine::colors::kWhite;
}

engine::Routine CoinManager::PayPackets() {
    while (!m_CoinData.IsEmpty()) {
        if (const auto coin = m_CoinData.TakeTurn()) Launch(*coin);
        co_await engine::NextFrame();
    }
}

void CoinManager::Launch(CoinPackets::Coin coin) const {
    const glm::vec3 start = (m_CoinSpawnPoint ? *m_CoinSpawnPoint : GetTransform()).Position();
    const glm::vec2 aim = ScatterAround(coinTargetedPosition->Position(), distanceFromPlane);
    coinTemplate.Instantiate(start, {}).Get<CoinMovement>()->StartCoinMovement(
        coinInfoParent, coinInfoTemplate, spawnCoinParent, aim, coin.color, coin.value);
}

engine::Routine CoinManager::RunMagnet() {
    EnablePlayerMagnetPulling();
    magnetEffectAnimator->SetTrigger("ACTIVE");
    magnetEffectParticleSystem->Play();

    const engine::Until unpaused([] { return !gameplay::GameManager::Instance->IsGamePaused(); });
    // The ticks keep pace with the clock, where waits of their own would each run over to the next frame. A
    // pause starts them afresh, so that the time spent in it is not made up afterwards.
    engine::Until nextTick = EveryStep(kMagnetTick);
    while (m_MagnetPowerUpDuration > 0.0f) {
        if (gameplay::GameManager::Instance->IsGamePaused()) {
            co_await unpaused;
            nextTick = EveryStep(kMagnetTick);
        }
        m_MagnetPowerUpDuration -= kMagnetTick;
        co_await nextTick;
    }

    DisablePlayerMagnetPulling();
    DisableMagnetAsPowerUp();
    magnetEffectAnimator->SetTrigger("DEACTIVE");
    magnetEffectParticleSystem->Clear();
    co_await engine::Seconds(kMagnetFadeTime);
    magnetEffectParticleSystem->Stop();
}

engine::Routine CoinManager::PullInTheRest() {
    // The pause is longer than a magnet tick, so a power-up that was just cut to zero normally
    // leaves its loop and turns the pulling off before this routine turns it on. In the other
    // order the coins not yet caught would go on falling.
    co_await engine::Seconds(kPauseBeforePullingIn);
    DisableMagnetAsPowerUp();
    EnablePlayerMagnetPulling();
    while (!m_ActiveCoinInMap.empty()) co_await engine::NextFrame();
    DisablePlayerMagnetPulling();
    StopCoinMovementController();
}

void CoinManager::RemoveTheRest() {
    for (const OreData& ore : std::exchange(m_ActiveCoinInMap, {})) {
        if (ore.transformReference) engine::Destroy(ore.transformReference->Owner());
    }
    StopCoinMovementController();
}
