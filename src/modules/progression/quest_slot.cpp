/*
 * Translates one quest to and from a group of integer preferences. Key names are built from the
 * slot number and, for sub-quests, their index as well. Save stores the number of sub-quests
 * beside them, and Load reads that number to know how many to fetch. The object holds nothing but
 * its slot number, so two objects with the same number work on the same data.
 */
#include "modules/progression/quest_slot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/preferences.h"

namespace {

using engine::Prefs;

// These texts are parts of the saved keys; changing one cuts existing saves off from the code.
constexpr std::string_view QUEST_INFO = "QUEST_INFO_";
constexpr std::string_view NUMBER_OF_SUBQUEST = "NUMBER_OF_SUBQUEST";
constexpr std::string_view SUB_QUEST_PROGRESSION = "SUB_QUEST_PROGRESSION_";
constexpr std::string_view SUB_QUEST_ACHIEVEMENT = "SUB_QUEST_ACHIEVEMENT_";
constexpr std::string_view SUB_QUEST_REWARD = "SUB_QUEST_REWARD";

/// Far more than a template draws. A damaged count reads as at most this, or it could mean billions of reads.
constexpr int kMostSubQuests = 100;

struct QuestKeys {
    explicit QuestKeys(int slot) : stem(fmt::format("{}({})_", QUEST_INFO, slot)) {}

    // Must stay the first member, because the initializers below build on it. Slot 2 gives
    // "QUEST_INFO_(2)_IsComplete", for example.
    std::string stem;
    std::string editorQuestIndex = stem + "EditorQuestIndex";
    std::string complete = stem + "IsComplete";
    std::string subQuestCount = stem + std::string(NUMBER_OF_SUBQUEST);
};

struct SubQuestKeys {
    SubQuestKeys(int slot, int subIndex) : place(fmt::format("({})_({})_", slot, subIndex)) {}

    // Also needed first. Slot 0 and sub-quest 1 give "(0)_(1)_", and from it
    // "SUB_QUEST_REWARD(0)_(1)_AMOUNT".
    std::string place;
    std::string complete = fmt::format("{}{}IsComplete", QUEST_INFO, place);
    std::string progress = fmt::format("{}{}TRACKER", SUB_QUEST_PROGRESSION, place);
    std::string needed = fmt::format("{}{}TRACKER", SUB_QUEST_ACHIEVEMENT, place);
    std::string reward = fmt::format("{}{}AMOUNT", SUB_QUEST_REWARD, place);
};

}  // namespace

// Complete, open, open gives 1. An empty list gives no index, just like a finished one.
std::optional<int> QuestSlot::Contents::Current() const {
    const auto open = std::ranges::find(subQuests, false, &SubQuest::complete);
    if (open == subQuests.end()) return std::nullopt;
    return static_cast<int>(open - subQuests.begin());
}

QuestSlot::Contents QuestSlot::Load() const {
    const QuestKeys keys(index);
    Contents contents{Prefs().GetInt(keys.editorQuestIndex), Prefs().GetInt(keys.complete) == 1};
    const int count = SavedSubQuestCount();
    for (int subIndex = 0; subIndex < count; ++subIndex) contents.subQuests.push_back(LoadSubQuest(subIndex));
    return contents;
}

SubQuest QuestSlot::LoadSubQuest(int subIndex) const {
    const SubQuestKeys keys(index, subIndex);
    return {Prefs().GetInt(keys.complete) == 1, Prefs().GetInt(keys.progress), Prefs().GetInt(keys.needed),
            Prefs().GetInt(keys.reward)};
}

// Keys of sub-quests beyond the new count keep their old values; Load does not reach them because
// it stops at the count.
void QuestSlot::Save(const Contents& contents) const {
    const QuestKeys keys(index);
    const int count = static_cast<int>(contents.subQuests.size());
    Prefs().SetInt(keys.editorQuestIndex, contents.editorQuestIndex);
    Prefs().SetInt(keys.complete, contents.complete);
    Prefs().SetInt(keys.subQuestCount, count);
    for (int subIndex = 0; subIndex < count; ++subIndex) SaveSubQuest(subIndex, contents.subQuests[subIndex]);
}

void QuestSlot::Clear() const {
    // Read before the final Save, which sets the count to 0. The sub-quests are zeroed one by one
    // because LoadSubQuest reads their keys whatever the count is.
    const int count = SavedSubQuestCount();
    for (int subIndex = 0; subIndex < count; ++subIndex) SaveSubQuest(subIndex, {});
    Save({});
}

int QuestSlot::SavedSubQuestCount() const {
    return std::clamp(Prefs().GetInt(QuestKeys(index).subQuestCount), 0, kMostSubQuests);
}

void QuestSlot::SaveSubQuest(int subIndex, const SubQuest& subQuest) const {
    const SubQuestKeys keys(index, subIndex);
    Prefs().SetInt(keys.complete, subQuest.complete);
    Prefs().SetInt(keys.progress, subQuest.progress);
    Prefs().SetInt(keys.needed, subQuest.needed);
    Prefs().SetInt(keys.reward, subQuest.reward);
}
