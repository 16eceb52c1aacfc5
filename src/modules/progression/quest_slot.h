#pragma once

#include <optional>
#include <vector>

struct SubQuest {
    bool complete = false;
    int progress = 0;
    int needed = 0;
    int reward = 0;
};

/// One numbered place for a quest in the preference store. What was never saved reads as zero.
class QuestSlot {
public:
    struct Contents {
        int editorQuestIndex = 0;  ///< Of its template in the manager's table.
        bool complete = false;
        std::vector<SubQuest> subQuests;

        /// The index of the first sub-quest that is not complete.
        std::optional<int> Current() const;
    };

    explicit QuestSlot(int index) : index(index) {}

    Contents Load() const;
    SubQuest LoadSubQuest(int subIndex) const;
    void Save(const Contents& contents) const;
    void Clear() const;

private:
    void SaveSubQuest(int subIndex, const SubQuest& subQuest) const;
    int SavedSubQuestCount() const;

    int index;
};
