#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

struct Skill {
    std::string skillName;  ///< Also the key under which its level is saved.
    int initialLevel = 0;
    int maximumLevel = 1;
    float stateBaseValue = 0.0f;       ///< The stat at level 0.
    float stateIncreaseFactor = 0.0f;  ///< Each level adds this share of the base value.
    /// Whether that share is of the stat so far instead. It also selects the formula for the price.
    bool stateIncreaseByPercentage = false;
    double baseCostValue = 0.0;  ///< The price of the first upgrade above the initial level.
    float costIncreasedFactor = 0.0f;
};

/// The saved levels of upgradable skills, their stats and their prices. For a skill that it does not have, a
/// number is -1 and a change does nothing.
class SkillTree : public engine::Component {
public:
    /// A skill's index or its name.
    using Key = std::variant<int, std::string_view>;

    std::vector<Skill> skill;

    int GetTotalNumberOfSkill() const { return static_cast<int>(skill.size()); }
    std::string GetSkillName(int index) const;
    int GetMaximumLevelOfSkill(Key key) const;
    float GetBaseValueOfSkill(Key key) const;
    float GetIncraseFactorOfSkill(Key key) const;
    bool IsIncreaseByPercentage(Key key) const;

    int GetCurrentLevelOfSkill(Key key) const;
    /// The level as a share of the maximum.
    float GetUpgradeProgression(Key key) const;
    float GetCurrentStatOfSkill(Key key) const;
    /// -1 from the maximum level up.
    float GetStatOfLevelAtSkill(Key key, int skillLevel) const;
    /// -1 once the level is `maximumLevel` above the initial one. A bad index, unlike a bad name, gives 0.
    double GetUpgradeCostForNextLevel(Key key) const;

    void UpgradeSkill(Key key);
    void DegradeSkill(Key key);
    /// To 0, even below the initial level, which the next tree to be created restores.
    void ResetSkill(Key key);

protected:
    void OnCreate() override;

private:
    const Skill* Find(Key key) const;
};
