/*
 * Turns queued awards into flying coins in two stages. `GiveAwards` takes one award at a time and,
 * frame by frame, draws coin templates whose values it subtracts from the amount until nothing is
 * left, then calls back. Each coin drawn becomes a packet, and `PayPackets` launches the packets'
 * coins at its own pace, so it may still be busy when the callback comes or the next award begins.
 */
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
    // Level 12 gives 2.4, rounded up to 3, plus 1: 4 draws. The result lies between 1 and 21.
    return std::clamp(engine::CeilToInt(float(level) / kLevelsPerExtraDraw), 0, kMostExtraDraws) + 1;
}

const CoinAttribute& CoinOf(const engine::ObjectTemplate& coin) {
    return *coin.Prototype().Get<CoinAttribute>();
}

}  // namespace

void CoinReward::AwardCoin(int t_CurrentLevel, std::int64_t t_CoinAmount,
                           engine::Listener<> t_OnRewardGivenComplete) {
    waitingAwards.push_back({t_CurrentLevel, t_CoinAmount, std::move(t_OnRewardGivenComplete)});
    // Deactivating the object ends the routine without letting it clear the flag.
    if (m_IsAlreadyAwardingCoin && awarding.IsRunning()) return;
    m_IsAlreadyAwardingCoin = true;
    awarding = StartRoutine(GiveAwards());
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
    // Awards that arrive while the loop runs are picked up by it.
    while (!waitingAwards.empty()) {
        AwardRequest request = std::move(waitingAwards.front());
        waitingAwards.pop_front();
        Begin(request);
        OnDemandTemplate::Templates candidates = CandidatesFor(request.level);
        std::int64_t remaining = m_AwardedCoinAmount;
        // An award of zero or less still gets its callback, after one frame, because the body runs
        // once and `CoinPackets` ignores such amounts.
        do {
            co_await engine::NextFrame();
            GiveInstalment(candidates, request.level, remaining);
        } while (remaining > 0);
        Finish();
    }
    m_IsAlreadyAwardingCoin = false;
}

void CoinReward::Begin(AwardRequest& request) {
    m_AwardedCoinAmount = request.amount;
    m_OnRewardGivenComplete = std::move(request.onComplete);
}

OnDemandTemplate::Templates CoinReward::CandidatesFor(int level) const {
    OnDemandTemplate::Templates candidates;
    for (const OnDemandTemplate::Item& item : m_CoinListReference->items) {
        // A coin worth nothing would never lower the remainder, and the award might not end.
        const bool usable = item.requiredLevel <= level && CoinOf(item.obstacleTemplate).coinToBeAwarded > 0;
        if (usable) candidates.push_back(item.obstacleTemplate);
    }
    return candidates;
}

void CoinReward::GiveInstalment(OnDemandTemplate::Templates& candidates, int level, std::int64_t& remaining) {
    const auto isTooLarge = [&remaining](const engine::ObjectTemplate& coin) {
        return CoinOf(coin).coinToBeAwarded > remaining;
    };
    // When no template can be drawn any more, the rest goes out in one white packet: a remainder
    // of 3 becomes three coins of 1.
    if (!m_CoinListReference->CanDraw(candidates, level)) {
        Give(remaining, remaining, engine::colors::kWhite);
        return;
    }
    for (int left = DrawsPerFrame(level); left > 0; --left) {
        const engine::ObjectTemplate coin = m_CoinListReference->GetObject(candidates, level);
        if (!coin) {
            engine::log::Info("###Found Null Coin To Reward");
        } else if (!isTooLarge(coin)) {
            Give(remaining, CoinOf(coin).coinToBeAwarded, CoinOf(coin).particleColor);
        }
    }
    // The remainder only shrinks, so a coin that is too large now will stay so for this award.
    std::erase_if(candidates, isTooLarge);
}

void CoinReward::Give(std::int64_t& remaining, std::int64_t amount, engine::Color color) {
    remaining -= amount;
    AddCoinToUser(amount, color);
}

void CoinReward::Finish() {
    // The member is emptied before the callback runs.
    engine::log::Guard("Reward callback", std::exchange(m_OnRewardGivenComplete, {}));
}

engine::Routine CoinReward::PayPackets() {
    while (!m_CoinData.IsEmpty()) {
        if (const auto coin = m_CoinData.TakeTurn()) Launch(*coin);
        co_await engine::NextFrame();
    }
}

void CoinReward::Launch(CoinPackets::Coin coin) const {
    // A coin lands at most 0.4 of the scaled size from the centre along each axis, and up to
    // `spawnRadius` further.
    const glm::vec3 reach =
        DeviceInfoManager::Instance->GetScaledValueForSprite(kShareOfScreen) * kReachFromCentre;
    const glm::vec2 spot{engine::random::Range(-reach.x, reach.x), engine::random::Range(-reach.y, reach.y)};
    coinTemplate.Instantiate({}, {}).Get<CoinMovement>()->StartCoinMovement(
        coinInfoParent, coinInfoTemplate, GetTransform(), ScatterAround(spot, spawnRadius), coin.color,
        coin.value);
}
