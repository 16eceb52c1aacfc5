#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Makes quests from templates and tracks them in numbered slots of the preference store. A quest is a row of
/// sub-quests, completed in order; when the last is, the quests behind it move up a slot.
class QuestManager : public engine::Component {
public:
    struct Quest {
        std::string questID;
        int requiredLevel = 0;
        int requiredNumberOfAchievement = 1;  ///< For the first sub-quest.
        int questReward = 0;                  ///< For the first sub-quest.
        int maximumSubQuestLevel = 2;         ///< There are fewer sub-quests than this, but at least one.
        /// The shares of the first sub-quest's numbers that each later one adds.
        float achievementScalingThroughLevel = 0.0f;
        float questRewardScalingThroughLevel = 0.0f;
    };

    static inline engine::Ref<QuestManager> Instance;

    int maximumNumberOfActiveQuest = 1;
    std::vector<Quest> quests;  ///< Saved quests refer to these by position, so keep their order.

    /// Fills the next slot from a random template that the level allows. Unless `t_RequestedReward` is 0,
    /// each sub-quest pays as much as it needs.
    void CreateQuest(int t_CurrentLevel, int t_RequestedReward);
    /// Counts one achievement for the first active quest of this id, or for the one in this slot.
    void UpdateQuestProgress(std::string_view t_QuestId);
    void UpdateQuestProgress(int t_QuestId);
    void ResetAllQuest();

    int GetNumberOfActiveQuest() const;
    int GetNumberOfSubQuest(int t_QuestIndex) const;
    int GetEditorQuestIndex(int t_QuestIndex) const;
    bool IsQuestComplete(int t_QuestIndex) const;
    bool IsAllSubQuestComplete(int t_QuestIndex) const;
    /// Asks of every slot, occupied or not.
    bool IsAllQuestsComplete() const;

    // Of the first sub-quest that is not complete; 0 when there is none.
    int GetSubQuestId(int t_QuestIndex) const;
    int GetCurrentProgressionOfQuest(int t_QuestId) const;
    int GetAchievementRequiredForQuest(int t_QuestIndex) const;
    int GetRewardAmountForQuest(int t_QuestIndex) const;

    int GetCurrentProgressionOfSubQuest(int t_QuestIndex, int t_SubQuestIndex) const;
    int GetAchievementRequiredOfSubQuest(int t_QuestIndex, int t_SubQuestIndex) const;
    int GetRewardAmountForSubQuest(int t_QuestIndex, int t_SubQuestIndex) const;
    bool IsSubQuestComplete(int t_QuestIndex, int t_SubQuestIndex) const;

protected:
    void OnCreate() override;

private:
    void Remove(int slot);
};
