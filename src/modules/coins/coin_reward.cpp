#include "modules/coins/coin_reward.h"

#include "engine/core/random.h"
#include "foundation/helpers/single_instance.h"
#include "modules/coins/coin_attribute.h"
#include "modules/coins/coin_movement.h"
#include "modules/device/device_info_manager.h"

namespace {

constexpr int kDenominations[] = {1000000, 500000, 250000, 100000, 25000, 10000, 2500,
                                  1000,    500,    250,    50,     25,    10,    5};
constexpr float kLevelsPerExtraDraw = 5.0f;
constexpr int kMostExtraDraws = 20;
constexpr float kShareOfScreen = 0.9f;
constexpr float kReachFromCentre = 0.4f;

int DrawsPerFrame(int level) {
    return std::clamp(engine::CeilToInt(float(level) / kLevelsPerExtraDraw), 0, kMostExtraDraws) + 1;
}

const CoinAttribute& CoinOf(const engine::ObjectTemplate& coin) {
    return *coin.Prototype().Get<CoinAttribute>();
}

}  // namespace

void CoinReward::AwardCoin(int t_CurrentLevel, std::int64_t t_CoinAmount,
                           engine::Listener<> t_OnRewardGivenComplete) {
    Award award{t_CurrentLevel, t_CoinAmount, std::move(t_OnRewardGivenComplete)};
    for (const OnDemandTemplate::Item& item : m_CoinListReference->items) {
        const bool usable =
            item.requiredLevel <= t_CurrentLevel && CoinOf(item.obstacleTemplate).coinToBeAwarded > 0;
        if (usable) award.candidates.push_back(item.obstacleTemplate);
    }
    awards.push_back(std::move(award));
    if (!awarding.IsRunning()) awarding = StartRoutine(GiveAwards());
}

void CoinReward::AddCoinToUser(std::int64_t amount, engine::Color color) {
    m_CoinData.Add(amount, color, kDenominations);
    if (!paying.IsRunning()) paying = StartRoutine(PayPackets());
}

void CoinReward::OnCreate() {
    BecomeLastingInstance(Instance, *this);
    m_CoinListReference = Owner().Get<OnDemandTemplate>();
}

engine::Routine CoinReward::GiveAwards() {
    while (!awards.empty()) {
        co_await engine::NextFrame();
        GiveInstalment(awards.front());
        if (awards.front().remaining > 0) continue;

        const engine::Listener<> onComplete = awards.front().onComplete;
        awards.pop_front();
        engine::log::Guard("Reward callback", onComplete);
    }
}

void CoinReward::GiveInstalment(Award& award) {
    const auto isTooLarge = [&award](const engine::ObjectTemplate& coin) {
        return CoinOf(coin).coinToBeAwarded > award.remaining;
    };
    if (!m_CoinListReference->CanDraw(award.candidates, award.level)) {
        Give(award, award.remaining, engine::colors::kWhite);
        return;
    }
    for (int left = DrawsPerFrame(award.level); left > 0; --left) {
        const engine::ObjectTemplate coin = m_CoinListReference->GetObject(award.candidates, award.level);
        if (!coin) {
            engine::log::Info("###Found Null Coin To Reward");
        } else if (!isTooLarge(coin)) {
            Give(award, CoinOf(coin).coinToBeAwarded, CoinOf(coin).particleColor);
        }
    }
    std::erase_if(award.candidates, isTooLarge);
}

void CoinReward::Give(Award& award, std::int64_t amount, engine::Color color) {
    award.remaining -= amount;
    AddCoinToUser(amount, color);
}

engine::Routine CoinReward::PayPackets() {
    while (!m_CoinData.IsEmpty()) {
        if (const auto coin = m_CoinData.TakeTurn()) Launch(*coin);
        co_await engine::NextFrame();
    }
}

void CoinReward::Launch(CoinPackets::Coin coin) const {
    const glm::vec3 reach =
        DeviceInfoManager::Instance->GetScaledValueForSprite(kShareOfScreen) * kReachFromCentre;
    const glm::vec2 spot{engine::random::Range(-reach.x, reach.x), engine::random::Range(-reach.y, reach.y)};
    coinTemplate.Instantiate({}, {}).Get<CoinMovement>()->StartCoinMovement(
        coinInfoParent, coinInfoTemplate, GetTransform(), ScatterAround(spot, spawnRadius), coin.color,
        coin.value);
}
