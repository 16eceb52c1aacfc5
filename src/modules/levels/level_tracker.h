#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// An asset of settings by level number. A level that it lacks logs an error and reads as -1.
struct LevelInfoContainer {
    struct LevelInfo {
        int numberOfColorGun = 0;
        float durationOfEachRound = 0.0f;
    };

    std::vector<LevelInfo> levelInfos;

    bool IsValidLevel(int level) const;
    int GetNumberOfColorGun(int level) const;
    float GetDurationOfEachRound(int level) const;
};

namespace gameplay {

/// A saved level number, from 0, that wraps round at both ends.
class LevelManager final : public engine::Component {
public:
    static constexpr std::string_view PP_LEVEL_TRACKER = "PP_LEVEL_TRACKER";

    std::shared_ptr<LevelInfoContainer> levelInfoContainer;
    int maxLevel = 1;  ///< The number of levels.

    bool IsValidLevel(int level) const { return level >= 0 && level < maxLevel; }
    int GetCurrentLevel() const;
    /// The share of the levels that lies behind the player.
    float GetLevelProgression() const;

    /// Going past the end, by however much, leads to level 0.
    void IncreaseLevel(int increment = 1);
    /// Going below 0 leads to the last level.
    void DecreaseLevel(int decrement = 1);
    void ResetLevel();

    int GetNumberOfColorGunForCurrentLevel() const;
    float GetDurationOfEachRoundForCurrentLevel() const;

private:
    const LevelInfoContainer& Infos() const;
};

}  // namespace gameplay
