#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/persistence/hard_data.h"

enum class SequenceMode { CSV, LOCAL };

class LevelData {
public:
    LevelData() = default;
    LevelData(bool enabled, std::string id) : enabled(enabled), id(std::move(id)) {}

    bool enabled = false;
    bool isBonus = false;  ///< A bonus level is locked until it is unlocked.
    std::string id;
    std::string objectiveText;

    std::string sceneName() const { return "Level_" + id; }
    bool isBonusLocked() { return isBonus && BonusLock().value(); }
    void UnlockBonusLevel() { BonusLock().SetValue(false); }

private:
    TROV::HardData<bool>& BonusLock();

    std::optional<TROV::HardData<bool>> _bonusLockHD;
};

class ILevelDataContainer {
public:
    /// Removes the last record with this id.
    virtual void RemoveID(std::string_view id) = 0;
    /// Puts a new, enabled record with this id after the last such, if there is one.
    virtual void AddElement(std::string_view id) = 0;
    /// The place of the first record with this id, from 1; or -1.
    virtual int FindSerial(std::string_view id) const = 0;

protected:
    ~ILevelDataContainer() = default;
};

/// The framework's list of playable levels, kept across scenes. A table is read three frames after the start.
class BuildSceneOrganizer final : public engine::Component, public ILevelDataContainer {
public:
    /// The scene at build index 1.
    static inline engine::Static<std::string> BRIDGE_SCENE_NAME;

    SequenceMode sequenceMode = SequenceMode::CSV;
    /// Only the first is read. After a header, its columns are: "x" to disable, unused, "x" for a bonus
    /// level, id, unused, objective. "|" stands for a comma.
    std::vector<std::shared_ptr<const std::string>> csvList;
    std::vector<LevelData> levels;

    static engine::Ref<BuildSceneOrganizer> Instance() { return _instance; }
    int levelCount() const { return static_cast<int>(levels.size()); }

    /// Counts from 1, and loops. Null, after an error in the log, when there is no such record.
    static LevelData* GetLevelData(int selectionNumber);

    // These two give -1, after an error in the log, for a scene that is not named "Level_" and a number.
    static int CurrentSceneID();
    static int PathToID(std::string_view path);
    static std::string IDtoPath(std::string_view number);

    /// Reads the table, in that mode, and drops the disabled records.
    void LoadFromCSV();

    void RemoveID(std::string_view id) override;
    void AddElement(std::string_view id) override;
    int FindSerial(std::string_view id) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine ReadAfterStart();
    std::vector<LevelData>::iterator FindLast(std::string_view id);

    static inline engine::Ref<BuildSceneOrganizer> _instance;

    bool awaitingStart = false;
};
