/*
 * Counts what hits earn and animates the coins that show it. `AddCoinToUser` either credits a hit
 * at once or stacks its amount, which the next coin shown carries until `Land` credits it. A
 * single routine moves the coins and also counts down the pause between them. `PreProcess` must
 * have run before the first coin is shown, since it sets the time controller that the routine
 * reads.
 */
#include "modules/earning/coin_earning_controller.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "modules/gameplay/game_manager.h"
#include "modules/gameplay/time_controller.h"
#include "modules/template_pools/pre_loaded_template.h"

namespace {

constexpr float kLongestBufferTime = 0.1f;
constexpr float kBufferTimeSavedByUpgrades = 0.09f;

glm::vec3 RandomSpin() {
    const auto draw = [] { return engine::random::Range(-1.0f, 1.0f); };
    return {draw(), draw(), draw()};
}

}  // namespace

void CoinEarningController::PreProcess(double t_CoinEarnStateForLevel, float t_UpgradeProgressionOfCoinEarn) {
    m_TimeManagerReference = TimeController::Instance;
    m_CoinEarnStateForLevel = t_CoinEarnStateForLevel;
    // Progress 0 gives 0.1 seconds, 0.5 gives 0.055 and 1 gives 0.01.
    m_BufferTimeForCoinEarn =
        kLongestBufferTime - kBufferTimeSavedByUpgrades * t_UpgradeProgressionOfCoinEarn;
    // A repeated call during a level updates the worth and the pause but keeps the amount earned
    // so far.
    if (!std::exchange(m_IsCoinEarnControllerRunning, true)) {
        m_NumberOfCoinEarnedOnThisLevel = 0.0;
        m_IsCoinEarnAllow = true;
    }
    EnsureCoinsMove();
}

void CoinEarningController::PostProcess() {
    m_IsCoinEarnControllerRunning = false;
    // Hits that showed no coin may still be stacked here, and no further coin is certain to come
    // for them.
    CreditStack();
}

void CoinEarningController::AddCoinToUser(bool t_ByPassCoinSpawningRule, glm::vec3 t_CoinSpawnPosition,
                                          glm::vec3 t_InitialPositionDisplacement,
                                          glm::vec3 t_InitialDirection, double t_Multiplier) {
    const double amount = WorthOfHit(m_CoinEarnStateForLevel, t_Multiplier);
    if (isMoveTowardsHUD) {
        // This has to happen before `ShowCoin`, which empties the stack into the new coin, so that
        // the coin includes its own hit.
        m_NumberOfCoinStackedToUpdateInUI += amount;
    } else {
        Credit(amount);
    }
    if (m_IsCoinEarnAllow || t_ByPassCoinSpawningRule) {
        ShowCoin(t_CoinSpawnPosition, t_InitialPositionDisplacement, t_InitialDirection);
    }
    // After the level, no later coin will come to carry it.
    if (!m_IsCoinEarnControllerRunning) CreditStack();
}

void CoinEarningController::AddMultipleCoinToUser(int t_NumberOfCoin, glm::vec3 t_CoinSpawnPosition,
                                                  glm::vec3 t_InitialPositionDisplacement,
                                                  glm::vec3 t_InitialDirection, double t_Multiplier,
                                                  float t_DelayBetweenCoins) {
    // The burst goes by value because the coroutine outlives this call. Each coin is a full hit: 3
    // coins at a worth of 5 and a multiplier of 2 earn 30 without a boost.
    StartRoutine(RunBurst({t_NumberOfCoin, t_CoinSpawnPosition, t_InitialPositionDisplacement,
                           t_InitialDirection, t_Multiplier, true},
                          t_DelayBetweenCoins));
}

engine::Routine CoinEarningController::RunBurst(MultipleCoinAddController burst, float delay) {
    const engine::Until nextCoin = EveryRealStep(delay);
    for (; burst.m_NumberOfCoin > 0; --burst.m_NumberOfCoin) {
        AddCoinToUser(burst.m_ByPassCoinSpawningRule, burst.m_CoinSpawnPosition,
                      burst.m_InitialPositionDisplacement, burst.m_InitialDirection, burst.m_Multiplier);
        co_await nextCoin;
    }
}

void CoinEarningController::ShowCoin(glm::vec3 position, glm::vec3 displacement, glm::vec3 euler) {
    const engine::Ref<engine::SceneObject> object = coinContainer->PullPreloadedTemplate();
    // Without an object the stack stays as it is and no pause begins, so the next hit can try
    // again.
    if (!object) return;
    object->GetTransform().SetPose(position, engine::FromEuler(euler));
    object->GetTransform().SetLocalScale(0.0f);

    const glm::vec3 jumpEnd = position + displacement;
    const glm::vec3 way = isMoveTowardsHUD
                              ? jumpEnd + animationPosition - coinHUDTransformReference->Position()
                              : animationPosition;
    // Such a coin starts with its jump marked as complete, so `Move` sends it straight into the
    // flight.
    const bool skipsJump = glm::length(animationPosition) < engine::kTinyLength;
    // The coin takes the whole stack. If two hits of 5 showed no coin, the third hit's coin
    // carries 15.
    m_ListOfCoinInfo.push_back({{jumpEnd, glm::length(displacement), glm::length(way), skipsJump},
                                object->GetTransform(),
                                std::exchange(m_NumberOfCoinStackedToUpdateInUI, 0.0)});
    m_IsCoinEarnAllow = false;
    m_CurrentBufferTimeForCoinEarn = m_BufferTimeForCoinEarn;
    EnsureCoinsMove();
}

void CoinEarningController::EnsureCoinsMove() {
    if (!moving.IsRunning()) moving = StartRoutine(MoveCoins());
}

engine::Routine CoinEarningController::MoveCoins() {
    // Drawn once per run of the routine, so the coins it moves turn alike.
    const glm::vec3 spin = RandomSpin();
    const engine::Until nextTick = EveryRealStep(kFineStep);
    while (m_IsCoinEarnControllerRunning || !m_ListOfCoinInfo.empty()) {
        co_await nextTick;
        CountDownBuffer();
        const float seconds = frameShare.Take(m_TimeManagerReference->GetAbsoluteDeltaTime());
        // The list is emptied before the loop and coins still in the air are put back. A coin that
        // gets added while another one lands thus goes into the new list and does not disturb the
        // iteration.
        for (CoinInfo& coin : std::exchange(m_ListOfCoinInfo, {})) {
            // If the object is gone, the coin still lands, so its amount is not lost.
            if (coin.coinContainerTransformReference && Move(coin, spin, seconds)) {
                m_ListOfCoinInfo.push_back(coin);
            } else {
                Land(coin);
            }
        }
    }
}

void CoinEarningController::CountDownBuffer() {
    if (m_CurrentBufferTimeForCoinEarn <= 0.0f) {
        m_IsCoinEarnAllow = true;
    } else {
        m_CurrentBufferTimeForCoinEarn -= kFineStep;
    }
}

bool CoinEarningController::Move(CoinInfo& coin, glm::vec3 spin, float seconds) const {
    engine::Transform& object = *coin.coinContainerTransformReference;
    // This is applied per tick, whatever the seconds: a spin component of 0.5 at a speed of 30
    // turns 15 degrees.
    object.Rotate(spin * coinRotationSpeed);
    if (!coin.isInitialDisplacementComplete) {
        if (const auto progress = coin.Jump(object, coinMovementSpeed, seconds))
            object.SetLocalScale(curveForCoinScalingTowardsAnimationPoint.At(*progress) * *progress);
        // Also true on the tick that ends the jump. The flight then begins on the next one.
        return true;
    }

    // The marker is read anew each tick, so coins follow it if it moves.
    const glm::vec3 target = isMoveTowardsHUD ? coinHUDTransformReference->Position()
                                              : coin.initialPositionOfDisplacement + animationPosition;
    const auto progress = coin.FlyTo(object, target, coinMovementSpeed, seconds);
    if (progress)
        object.SetLocalScale(engine::Lerp(1.0f, curveForCoinScalingTowardsEndPoint.At(*progress), *progress));
    return progress.has_value();
}

void CoinEarningController::Land(const CoinInfo& coin) {
    Credit(coin.amountOfCoinToBeAdded);
    if (coin.coinContainerTransformReference)
        coinContainer->PushPreloadedTemplate(coin.coinContainerTransformReference->Owner(), true);
}

void CoinEarningController::CreditStack() {
    // The stack is cleared before the amount is passed on, so the same amount cannot be credited
    // twice.
    Credit(std::exchange(m_NumberOfCoinStackedToUpdateInUI, 0.0));
}

void CoinEarningController::Credit(double amount) {
    // Coins that do not fly to the marker carry exactly zero, as their hits were credited at once,
    // and cause no currency update here.
    if (amount == 0.0) return;
    m_NumberOfCoinEarnedOnThisLevel += amount;
    gameplay::GameManager::Instance->UpdateInGameCurrencyAnimated(amount);
}
