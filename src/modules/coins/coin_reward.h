#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "modules/coins/coin_packets.h"
#include "modules/template_pools/on_demand_template.h"

/// Pays a large amount as a shower of flying coins all over the screen. Their values and colours are those of
/// the `CoinAttribute` templates in the `OnDemandTemplate` on its object. It needs a `DeviceInfoManager`.
class CoinReward : public engine::Component {
public:
    static inline engine::Ref<CoinReward> Instance;

    engine::Ref<engine::Transform> coinInfoParent;
    engine::ObjectTemplate coinInfoTemplate;  ///< Carries a label.
    engine::ObjectTemplate coinTemplate;      ///< Carries a `CoinMovement`.
    float spawnRadius = 0.0f;                 ///< Units by which each coin's aim is scattered further.

    /// Waits its turn behind earlier awards. The callback comes when the whole amount is on its way, which is
    /// before the last coin has been credited.
    void AwardCoin(int t_CurrentLevel, std::int64_t t_CoinAmount,
                   engine::Listener<> t_OnRewardGivenComplete = {});
    /// Pays the amount as one packet.
    void AddCoinToUser(std::int64_t amount, engine::Color color);

protected:
    void OnCreate() override;

private:
    struct AwardRequest {
        int level;
        std::int64_t amount;
        engine::Listener<> onComplete;
    };

    engine::Routine GiveAwards();
    void Begin(AwardRequest& request);
    OnDemandTemplate::Templates CandidatesFor(int level) const;
    void GiveInstalment(OnDemandTemplate::Templates& candidates, int level, std::int64_t& remaining);
    void Give(std::int64_t& remaining, std::int64_t amount, engine::Color color);
    void Finish();
    engine::Routine PayPackets();
    void Launch(CoinPackets::Coin coin) const;

    engine::Ref<OnDemandTemplate> m_CoinListReference;
    CoinPackets m_CoinData;
    engine::Listener<> m_OnRewardGivenComplete;
    std::int64_t m_AwardedCoinAmount = 0;  ///< The amount of the award in progress.
    bool m_IsAlreadyAwardingCoin = false;  ///< Later awards wait behind the one in progress.
    std::deque<AwardRequest> waitingAwards;
    engine::RoutineHandle awarding;
    engine::RoutineHandle paying;
};
