#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "foundation/scheduling/stepped_routines.h"
#include "modules/earning/earning_controller.h"

class PreLoadedTemplate;
class TimeController;

/// Credits each hit to `gameplay::GameManager` and shows it as a spinning coin. The coins keep their pace
/// however the `TimeController`, which must exist, bends time.
class CoinEarningController : public EarningController {
public:
    static inline engine::Ref<CoinEarningController> Instance;

    engine::Ref<PreLoadedTemplate> coinContainer;
    /// Whether coins fly to the marker and are credited there, instead of at the hit.
    bool isMoveTowardsHUD = false;
    engine::Ref<engine::Transform> coinHUDTransformReference;
    engine::Curve curveForCoinScalingTowardsAnimationPoint =
        engine::Curve::Constant(1.0f);                                                 ///< Over the jump.
    engine::Curve curveForCoinScalingTowardsEndPoint = engine::Curve::Constant(1.0f);  ///< Over the flight.
    float coinMovementSpeed = 10.0f;  ///< Units a second in the jump, which a zero `animationPosition` skips.
    float coinRotationSpeed = 30.0f;  ///< Degrees a tick.

    /// Begins a level. The progression, from 0 to 1, shortens the least time between two coins.
    void PreProcess(double t_CoinEarnStateForLevel, float t_UpgradeProgressionOfCoinEarn);
    /// Ends the level. Coins in the air still arrive.
    void PostProcess();

    /// A hit too soon after the last coin shows none, unless it bypasses that rule; its amount rides on the
    /// next. `t_InitialDirection` is in Euler angles.
    void AddCoinToUser(bool t_ByPassCoinSpawningRule, glm::vec3 t_CoinSpawnPosition,
                       glm::vec3 t_InitialPositionDisplacement, glm::vec3 t_InitialDirection,
                       double t_Multiplier);
    /// So many hits, each with its own coin, real seconds apart.
    void AddMultipleCoinToUser(int t_NumberOfCoin, glm::vec3 t_CoinSpawnPosition,
                               glm::vec3 t_InitialPositionDisplacement, glm::vec3 t_InitialDirection,
                               double t_Multiplier, float t_DelayBetweenCoins);

    double GetNumberOfCoinEarnedInThisLevel() const { return m_NumberOfCoinEarnedOnThisLevel; }

protected:
    void OnCreate() override { Instance = this; }

private:
    struct CoinInfo : Flight {
        engine::Ref<engine::Transform> coinContainerTransformReference;
        double amountOfCoinToBeAdded = 0.0;
    };

    struct MultipleCoinAddController {
        int m_NumberOfCoin;
        glm::vec3 m_CoinSpawnPosition;
        glm::vec3 m_InitialPositionDisplacement;
        glm::vec3 m_InitialDirection;
        double m_Multiplier;
        bool m_ByPassCoinSpawningRule = true;
    };

    engine::Routine RunBurst(MultipleCoinAddController burst, float delay);
    void ShowCoin(glm::vec3 position, glm::vec3 displacement, glm::vec3 euler);
    void EnsureCoinsMove();
    engine::Routine MoveCoins();
    void CountDownBuffer();
    /// Returns whether the coin is still in the air.
    bool Move(CoinInfo& coin, glm::vec3 spin, float seconds) const;
    void Land(const CoinInfo& coin);
    void CreditStack();
    void Credit(double amount);

    engine::Ref<TimeController> m_TimeManagerReference;
    bool m_IsCoinEarnControllerRunning = false;
    bool m_IsCoinEarnAllow = false;
    float m_BufferTimeForCoinEarn = 0.0f;         ///< Seconds.
    float m_CurrentBufferTimeForCoinEarn = 0.0f;  ///< Seconds.
    double m_NumberOfCoinEarnedOnThisLevel = 0.0;
    double m_NumberOfCoinStackedToUpdateInUI = 0.0;  ///< Earned since the last coin was shown.
    double m_CoinEarnStateForLevel = 0.0;            ///< What a hit is worth before its multiplier.
    std::vector<CoinInfo> m_ListOfCoinInfo;
    engine::RoutineHandle moving;
    FrameShare frameShare;
};
