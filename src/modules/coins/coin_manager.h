#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "foundation/helpers/math_function.h"
#include "modules/coins/coin_packets.h"

namespace engine {
class Animator;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

/// The coins of a level played in the plane z = 0: it lets world coins fall, pulls them in with a magnet, and
/// pays amounts as flying coins. It needs a `gameplay::GameManager`, whose game speed it follows.
class CoinManager : public engine::Component {
public:
    static inline engine::Ref<CoinManager> Instance;

    engine::Ref<engine::Transform> spawnCoinParent;  ///< Of world coins and flying ones.
    float coinFallingSpeed = 3.0f;                   ///< Units a second, at most.
    float coinAcceleration = 0.0f;                   ///< Unless it is positive, coins start at full speed.
    float coinSpeedBoostOnMagnetized = 1.0f;         ///< A factor on the speed.
    UnitVector2D coinFallingDirection{0.0f, -1.0f};
    float distanceToBeTravel = 10.0f;  ///< Units that a coin falls before it counts as missed.

    engine::Ref<engine::Transform> coinTargetedPosition;  ///< Where the magnet pulls and flying coins aim.
    float distanceFromPlane = 0.0f;                       ///< Units by which that aim is scattered.
    engine::ObjectTemplate coinTemplate;                  ///< Carries a `CoinMovement`.
    std::vector<engine::Color> coinDefaultColor;          ///< Drawn from between the first and the last.
    engine::Ref<engine::Transform> coinInfoParent;
    engine::ObjectTemplate coinInfoTemplate;  ///< Carries a label.

    engine::Ref<engine::ParticleSystem> magnetEffectParticleSystem;
    engine::Ref<engine::Animator> magnetEffectAnimator;  ///< With the states "ACTIVE" and "DEACTIVE".

    /// Begins a level. Call it before any coin registers.
    void PreProcess();
    /// Ends a level: after a success the coins that are left are pulled in, after a failure removed.
    void RestoreToDefault(bool t_IsSuccessfullyEnded);
    void StartCoinMovementController();
    /// The world coins stand still from the end of this frame.
    void StopCoinMovementController() { m_IsCoinMovementControllerRunning = false; }

    void AddOre(engine::Transform& coin, engine::Ref<engine::TrailRenderer> trail);

    void AddCoinToUser(int amount);
    /// From now on all flying coins start at `spawnPoint`, or without one at the manager.
    void AddCoinToUser(int amount, engine::Color color, engine::Ref<engine::Transform> spawnPoint = {});

    /// Adds game seconds to the magnet. They do not run out during a pause.
    void EnableMagnetAsPowerUp(float duration);
    void DisableMagnetAsPowerUp() { m_MagnetPowerUpDuration = 0.0f; }
    void EnablePlayerMagnetPulling() { m_IsPlayerUsingMagnet = true; }
    void DisablePlayerMagnetPulling() { m_IsPlayerUsingMagnet = false; }
    bool IsPlayerUsingMagnet() const { return m_IsPlayerUsingMagnet; }

protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

private:
    struct OreData {
        glm::vec2 destination;
        engine::Ref<engine::Transform> transformReference;
        engine::Ref<engine::TrailRenderer> trailRendererReference;
        float timeToReachedMaxVelocity = 0.0f;  ///< Game time.
        bool hasReachedMaxSpeed = false;
        bool hasMagnetizedByPlayer = false;
    };

    void ReadGameSpeed();
    engine::Routine MoveWorldCoins();
    /// Returns whether the coin is still in play.
    bool Move(OreData& ore) const;
    float SpeedOf(OreData& ore) const;

    engine::Color DrawDefaultColor() const;
    engine::Routine PayPackets();
    void Launch(CoinPackets::Coin coin) const;

    engine::Routine RunMagnet();
    engine::Routine PullInTheRest();
    void RemoveTheRest();

    std::vector<OreData> m_ActiveCoinInMap;
    CoinPackets m_CoinData;
    engine::Ref<engine::Transform> m_CoinSpawnPoint;
    float m_CurrentGameSpeed = 1.0f;
    float m_TimeToReachMaxVelocity = 0.0f;
    float m_MagnetPowerUpDuration = 0.0f;  ///< Game seconds.
    bool m_IsPlayerUsingMagnet = false;
    bool m_IsCoinMovementControllerRunning = false;
    bool m_IsGameEnd = false;  ///< From the end of a level until the next begins.
    bool m_IsSuccessfullyEnded = false;
    engine::RoutineHandle coinMovement;
    engine::RoutineHandle paying;
    engine::RoutineHandle magnet;
    engine::RoutineHandle ending;
};
