#include "foundation/levels/build_scene_organizer.h"

#include <algorithm>

#include "engine/scene/project.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/formats/csv.h"

namespace {

constexpr std::size_t kBridgeScene = 1;
constexpr int kFramesBeforeReading = 3;

enum Column { kDisabled = 0, kBonus = 2, kId = 3, kObjective = 5, kColumnCount };

bool IsMarked(const std::string& cell) {
    return cell == "x" || cell == "X";
}

std::vector<LevelData> ReadTable(const std::string& table) {
    std::vector<LevelData> levels;
    for (const CSVRow& row : CSVReader::ReadCSVAsset(table, '|')) {
        if (row.IsBlank()) continue;
        if (row.fields.size() < kColumnCount) {
            engine::log::Error(
                fmt::format("This row of the level table is too short: {}", fmt::join(row.fields, ",")));
            continue;
        }
        LevelData& level = levels.emplace_back(!IsMarked(row.fields[kDisabled]), row.fields[kId]);
        level.isBonus = IsMarked(row.fields[kBonus]);
        level.objectiveText = row.fields[kObjective];
    }
    return levels;
}

}  // namespace

TROV::HardData<bool>& LevelData::BonusLock() {
    if (!_bonusLockHD) _bonusLockHD.emplace(engine::Format("BONUS_LOCKED_{0}", id), true);
    return *_bonusLockHD;
}

LevelData* BuildSceneOrganizer::GetLevelData(int selectionNumber) {
    const auto organizer = _instance ? _instance : engine::FindFirst<BuildSceneOrganizer>();
    if (organizer && organizer->levelCount() > 0 && selectionNumber > 0) {
        return &organizer->levels[(selectionNumber - 1) % organizer->levelCount()];
    }
    engine::log::Error("There is no level number {}", selectionNumber);
    return nullptr;
}

int BuildSceneOrganizer::CurrentSceneID() {
    return PathToID(engine::scenes::Active().Name());
}

int BuildSceneOrganizer::PathToID(std::string_view path) {
    constexpr std::string_view kPrefix = "Level_";
    const std::string_view stem = path.substr(0, path.find('.'));
    if (const std::size_t at = stem.find(kPrefix); at != stem.npos) {
        const std::string_view rest = stem.substr(at + kPrefix.size());
        if (const auto id = engine::ParseInt(rest.substr(0, rest.find(kPrefix)))) return *id;
    }
    engine::log::Error("{} is not the path of a level", path);
    return -1;
}

std::string BuildSceneOrganizer::IDtoPath(std::string_view number) {
    return engine::Format("Assets/_Scenes/Level_{0}.scene", number);
}

void BuildSceneOrganizer::LoadFromCSV() {
    if (sequenceMode == SequenceMode::LOCAL) {
        engine::log::Info("CSV choice not set, Trimming inactive scenes from list");
    } else {
        engine::log::Info("Loading CSV {0}", 0);
        if (csvList.empty() || !csvList.front()) return engine::log::Error("csv not assigned");
        levels = ReadTable(*csvList.front());
    }
    std::erase_if(levels, [](const LevelData& level) { return !level.enabled; });
}

void BuildSceneOrganizer::RemoveID(std::string_view id) {
    if (const auto last = FindLast(id); last != levels.end()) levels.erase(last);
}

void BuildSceneOrganizer::AddElement(std::string_view id) {
    if (const auto last = FindLast(id); last != levels.end())
        levels.insert(last + 1, LevelData(true, last->id));
}

int BuildSceneOrganizer::FindSerial(std::string_view id) const {
    const auto first = std::ranges::find(levels, id, &LevelData::id);
    return first == levels.end() ? -1 : static_cast<int>(first - levels.begin()) + 1;
}

void BuildSceneOrganizer::OnCreate() {
    if (_instance) return engine::DestroyNow(this);
    _instance = this;
    engine::KeepAcrossScenes(Owner());

    const auto& scenes = engine::CurrentProject().buildList;
    if (scenes.size() > kBridgeScene) *BRIDGE_SCENE_NAME = scenes[kBridgeScene].name;
    awaitingStart = sequenceMode == SequenceMode::CSV;
    if (!awaitingStart) LoadFromCSV();
}

void BuildSceneOrganizer::OnFirstFrame() {
    StartRoutine(ReadAfterStart());
}

engine::Routine BuildSceneOrganizer::ReadAfterStart() {
    for (int frame = 0; frame < kFramesBeforeReading; ++frame) co_await engine::NextFrame();
    if (std::exchange(awaitingStart, false)) LoadFromCSV();
}

std::vector<LevelData>::iterator BuildSceneOrganizer::FindLast(std::string_view id) {
    const auto last = std::ranges::find(levels.rbegin(), levels.rend(), id, &LevelData::id);
    return last == levels.rend() ? levels.end() : last.base() - 1;
}
