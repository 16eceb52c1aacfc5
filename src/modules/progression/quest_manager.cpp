/*
 * Draws quests at random from templates, keeps them in consecutive preference slots and advances
 * them one achievement at a time. The saved number of active quests is also the index of the next
 * free slot, so the occupied slots must have no gaps; Remove keeps it so by moving later quests
 * down. Nothing is cached: getters load from the store on each call, and progress is a load, a
 * change and a save through QuestSlot. A slot number is therefore no lasting id, since it can
 * change when another quest completes.
 */
#include "modules/progression/quest_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "foundation/helpers/single_instance.h"
#include "modules/progression/quest_slot.h"

namespace {

constexpr std::string_view NUMBER_OF_ACTIVE_QUEST = "NUMBER_OF_ACTIVE_QUEST";

void SetNumberOfActiveQuest(int count) {
    engine::Prefs().SetInt(NUMBER_OF_ACTIVE_QUEST, count);
}

// Grows linearly from the first value and rounds up: 10 with a scaling of 0.25 gives 10, 13 (from
// 12.5) and 15 for sub-indices 0, 1 and 2.
int Grown(int first, float scaling, int subIndex) {
    return engine::CeilToInt(first + double(scaling * float(first) * float(subIndex)));
}

std::vector<SubQuest> DrawSubQuests(const QuestManager::Quest& quest, bool paysWhatItNeeds) {
    std::vector<SubQuest> subQuests;
    // The upper bound is exclusive: a maximum of 4 draws 1 to 3 sub-quests, and the default of 2
    // draws one.
    const int count = engine::random::Range(1, quest.maximumSubQuestLevel);
    for (int i = 0; i < count; ++i) {
        const int needed = Grown(quest.requiredNumberOfAchievement, quest.achievementScalingThroughLevel, i);
        const int reward = Grown(quest.questReward, quest.questRewardScalingThroughLevel, i);
        engine::log::Info("Required Achievement : {}", needed);
        subQuests.push_back({.needed = needed, .reward = paysWhatItNeeds ? needed : reward});
    }
    return subQuests;
}

// A slot without an open sub-quest, whether finished or empty, yields a default one, so the
// getters built on this return 0.
SubQuest CurrentSubQuest(int slot) {
    const QuestSlot::Contents quest = QuestSlot(slot).Load();
    const std::optional<int> current = quest.Current();
    return current ? quest.subQuests[*current] : SubQuest{};
}

}  // namespace

void QuestManager::CreateQuest(int t_CurrentLevel, int t_RequestedReward) {
    const int slot = GetNumberOfActiveQuest();
    if (slot >= maximumNumberOfActiveQuest) {
        engine::log::Warning("Maximum Limit Reached : For creating quest");
        return;
    }
    // Holds positions in the template table, not templates, because the position is what gets
    // saved.
    std::vector<int> allowed;
    for (int i = 0; i < std::ssize(quests); ++i) {
        if (quests[i].requiredLevel <= t_CurrentLevel) allowed.push_back(i);
    }
    if (allowed.empty()) return;

    const int pick = allowed[engine::random::Range(0, static_cast<int>(allowed.size()))];
    QuestSlot(slot).Save(
        {.editorQuestIndex = pick, .subQuests = DrawSubQuests(quests[pick], t_RequestedReward != 0)});
    // Raised only after the slot is written, so that a counted slot has its contents.
    SetNumberOfActiveQuest(slot + 1);
}

// Finds the slot through the template that its quest was made from. It must stop at the first
// match, since completing that quest moves the later ones down during the walk. Of two quests with
// the same id, the one in the lower slot advances first.
void QuestManager::UpdateQuestProgress(std::string_view t_QuestId) {
    for (int slot = 0; slot < GetNumberOfActiveQuest(); ++slot) {
        const int index = GetEditorQuestIndex(slot);
        // A saved position can lie outside the table, for example after templates were removed, so
        // it is checked before use as an index.
        if (index >= 0 && index < std::ssize(quests) && quests[index].questID == t_QuestId) {
            UpdateQuestProgress(slot);
            return;
        }
    }
}

void QuestManager::UpdateQuestProgress(int t_QuestId) {
    const QuestSlot slot(t_QuestId);
    QuestSlot::Contents quest = slot.Load();
    const std::optional<int> current = quest.Current();
    if (!current) return;

    SubQuest& subQuest = quest.subQuests[*current];
    subQuest.progress =
        engine::TruncateToInt(double(subQuest.progress) + 1);  // Saturates at a damaged count.
    // Must be set before Current() is asked again, which then finds the next open sub-quest or
    // none. With 2 of 3 achieved, this call makes it 3 and completes the sub-quest; the next call
    // counts for the one after it.
    subQuest.complete = subQuest.progress >= subQuest.needed;
    quest.complete = !quest.Current();
    slot.Save(quest);
    // The save comes first because Remove leaves a sole quest in its slot, where its completed
    // state can still be read.
    if (quest.complete) Remove(t_QuestId);
}

void QuestManager::ResetAllQuest() {
    for (int slot = 0; slot < GetNumberOfActiveQuest(); ++slot) QuestSlot(slot).Clear();
    SetNumberOfActiveQuest(0);
}

int QuestManager::GetNumberOfActiveQuest() const {
    // No more slots are ever filled, so a larger count is damage.
    return std::clamp(engine::Prefs().GetInt(NUMBER_OF_ACTIVE_QUEST), 0, maximumNumberOfActiveQuest);
}

int QuestManager::GetNumberOfSubQuest(int t_QuestIndex) const {
    return static_cast<int>(QuestSlot(t_QuestIndex).Load().subQuests.size());
}

int QuestManager::GetEditorQuestIndex(int t_QuestIndex) const {
    return QuestSlot(t_QuestIndex).Load().editorQuestIndex;
}

bool QuestManager::IsQuestComplete(int t_QuestIndex) const {
    return QuestSlot(t_QuestIndex).Load().complete;
}

// Judges by the sub-quests and not by the saved flag, so a slot without sub-quests counts as
// complete here but not in IsQuestComplete.
bool QuestManager::IsAllSubQuestComplete(int t_QuestIndex) const {
    return !QuestSlot(t_QuestIndex).Load().Current();
}

// A cleared or never used slot reads as not complete, so a single one makes this false.
bool QuestManager::IsAllQuestsComplete() const {
    for (int slot = 0; slot < maximumNumberOfActiveQuest; ++slot) {
        if (!IsQuestComplete(slot)) return false;
    }
    return true;
}

// A 0 can mean the first sub-quest or none open; IsAllSubQuestComplete tells the two apart.
int QuestManager::GetSubQuestId(int t_QuestIndex) const {
    return QuestSlot(t_QuestIndex).Load().Current().value_or(0);
}

int QuestManager::GetCurrentProgressionOfQuest(int t_QuestId) const {
    return CurrentSubQuest(t_QuestId).progress;
}

int QuestManager::GetAchievementRequiredForQuest(int t_QuestIndex) const {
    return CurrentSubQuest(t_QuestIndex).needed;
}

int QuestManager::GetRewardAmountForQuest(int t_QuestIndex) const {
    return CurrentSubQuest(t_QuestIndex).reward;
}

// Reads the keys of this one sub-quest without loading the quest. The index is not compared with
// the saved count.
int QuestManager::GetCurrentProgressionOfSubQuest(int t_QuestIndex, int t_SubQuestIndex) const {
    return QuestSlot(t_QuestIndex).LoadSubQuest(t_SubQuestIndex).progress;
}

int QuestManager::GetAchievementRequiredOfSubQuest(int t_QuestIndex, int t_SubQuestIndex) const {
    return QuestSlot(t_QuestIndex).LoadSubQuest(t_SubQuestIndex).needed;
}

int QuestManager::GetRewardAmountForSubQuest(int t_QuestIndex, int t_SubQuestIndex) const {
    return QuestSlot(t_QuestIndex).LoadSubQuest(t_SubQuestIndex).reward;
}

bool QuestManager::IsSubQuestComplete(int t_QuestIndex, int t_SubQuestIndex) const {
    return QuestSlot(t_QuestIndex).LoadSubQuest(t_SubQuestIndex).complete;
}

void QuestManager::OnCreate() {
    BecomeLastingInstance(Instance, *this);
}

/// The only quest stays readable in its slot until another takes its place.
void QuestManager::Remove(int slot) {
    // With three active quests, removing slot 0 copies 1 to 0 and 2 to 1, clears slot 2 and saves
    // a count of 2.
    const int last = GetNumberOfActiveQuest() - 1;
    for (int i = slot; i < last; ++i) QuestSlot(i).Save(QuestSlot(i + 1).Load());
    if (last > 0) QuestSlot(last).Clear();
    SetNumberOfActiveQuest(last);
}
