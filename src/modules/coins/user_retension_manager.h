#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"

class SkillTree;

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

/// Offers coins for coming back: the more the longer the player was away, and the dearer their next upgrades
/// are. `CoinReward` pays them.
class UserRetensionManager : public engine::Component {
public:
    static inline engine::Ref<UserRetensionManager> Instance;

    engine::Ref<SkillTree> playerSkillTree;                      ///< Of four skills or more.
    engine::Ref<engine::SceneObject> holderReference;            ///< The panel.
    engine::Ref<engine::Animator> offlineRewardAnimator;         ///< With "APPEAR" and "DISAPPEAR".
    engine::Ref<engine::Animator> animatorForClaimRewardWithAd;  ///< With "ACTIVE" and "DEACTIVE".
    engine::Ref<engine::Label> awardAmountText;
    engine::Ref<engine::Button> claimRewardButton;
    engine::Ref<engine::Button> claimRewardWithAdButton;  ///< Pays double. Any ad is for the scene to bind.
    int maximumDelayCounter = 60;                         ///< Minutes away that earn the whole reward.
    float rewardThreshold = 0.1f;  ///< The share of those below which nothing is offered.

    /// Regaining the focus offers nothing in mid-level.
    void SetUserStateAsInGame();
    void SetUserAsOutGame();

    /// Shows the panel if a reward is due.
    void ShowPanelForAwardUserForRetain() { StartRoutine(AwardUserForRetain()); }
    engine::Routine AwardUserForRetain();

protected:
    void OnCreate() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;

private:
    /// The time away as a share of `maximumDelayCounter`, at most 1.
    float CalculateAbscenceInMinute() const;
    std::int64_t DrawAmount(float absence) const;
    engine::Routine Offer(float absence);
    void SetUpPanel(std::int64_t amount);
    void OfferOn(engine::Button& button, std::string_view logLine, std::int64_t amount);
    void GiveAward(std::int64_t t_RewardAmount, int t_CurrentLevel);

    bool m_IsAwardPicked = false;
    bool m_IsShowingAwardPanel = false;
};
