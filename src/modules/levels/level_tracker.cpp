/*
 * Reads settings from a table by level number, and keeps the current level in the preferences. The
 * level is read from there at each call, and the table checks it against its own size, not against
 * `maxLevel`.
 */
#include "modules/levels/level_tracker.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

bool LevelInfoContainer::IsValidLevel(int level) const {
    if (level >= 0 && level < std::ssize(levelInfos)) return true;
    engine::log::Error("Invalid Level Index : {}", level);
    return false;
}

int LevelInfoContainer::GetNumberOfColorGun(int level) const {
    return IsValidLevel(level) ? levelInfos[level].numberOfColorGun : -1;
}

float LevelInfoContainer::GetDurationOfEachRound(int level) const {
    return IsValidLevel(level) ? levelInfos[level].durationOfEachRound : -1.0f;
}

namespace gameplay {

int LevelManager::GetCurrentLevel() const {
    return engine::Prefs().GetInt(PP_LEVEL_TRACKER);
}

float LevelManager::GetLevelProgression() const {
    // With 10 levels, level 3 gives 0.3 and the last one 0.9, so a valid level stays below 1.
    return float(GetCurrentLevel()) / float(maxLevel);
}

void LevelManager::IncreaseLevel(int increment) {
    // The sum is made in 64 bits, so a huge increment cannot overflow before the comparison. With
    // 10 levels, 9 + 1 and 9 + 5 both give 0.
    const std::int64_t level = std::int64_t{GetCurrentLevel()} + increment;
    engine::Prefs().SetInt(PP_LEVEL_TRACKER, level < maxLevel ? int(level) : 0);
}

void LevelManager::DecreaseLevel(int decrement) {
    // With 10 levels, 2 - 5 is -3, which leads to 9 and not to 7.
    const std::int64_t level = std::int64_t{GetCurrentLevel()} - decrement;
    engine::Prefs().SetInt(PP_LEVEL_TRACKER, level >= 0 ? int(level) : maxLevel - 1);
}

void LevelManager::ResetLevel() {
    engine::Prefs().SetInt(PP_LEVEL_TRACKER, 0);
}

int LevelManager::GetNumberOfColorGunForCurrentLevel() const {
    return Infos().GetNumberOfColorGun(GetCurrentLevel());
}

float LevelManager::GetDurationOfEachRoundForCurrentLevel() const {
    return Infos().GetDurationOfEachRound(GetCurrentLevel());
}

const LevelInfoContainer& LevelManager::Infos() const {
    // A missing container throws, whereas a level missing from it only logs and reads as -1.
    if (!levelInfoContainer) throw std::logic_error("The level manager has no level info container");
    return *levelInfoContainer;
}

}  // namespace gameplay
