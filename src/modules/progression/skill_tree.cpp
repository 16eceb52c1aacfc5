/*
 * Saves one number for a skill, its level, and works out stats and prices from the skill table
 * whenever they are asked for. Calls that take a key resolve it through Find and turn a null
 * result into a fallback value or no action. Levels are read through LevelOf, which bounds them,
 * and written through SetLevel. On creation, skills below their initial level are raised to it as
 * far as their maximum allows.
 */
#include "modules/progression/skill_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace {

constexpr int kUnknown = -1;

/// A damaged saved level reads as the nearest that can be reached, or it would be a count of billions.
int LevelOf(const Skill& skill) {
    // The inner maximum keeps the bounds in order, as std::clamp requires, even for a negative
    // maximum level. With a maximum of 5, a saved 9 reads as 5 and a saved -2 as 0.
    return std::clamp(engine::Prefs().GetInt(skill.skillName), 0, std::max(skill.maximumLevel, 0));
}

void SetLevel(const Skill& skill, int level) {
    engine::Prefs().SetInt(skill.skillName, level);
}

// With a base of 100 and a factor of 0.1, level 2 gives 120 when the steps are shares of the base,
// and 121 when they compound.
float StatAt(const Skill& skill, int level) {
    float stat = skill.stateBaseValue;
    for (int i = 0; i < level; ++i) {
        stat += skill.stateIncreaseFactor * (skill.stateIncreaseByPercentage ? stat : skill.stateBaseValue);
    }
    return stat;
}

// Zero upgrades cost the base price. Without percentage growth, a base of 100 and a factor of 0
// give 100, 200 and 600 after 0, 1 and 2 upgrades, since step i adds i times the running total.
double CostAfter(const Skill& skill, int upgrades) {
    double total = skill.baseCostValue;
    for (int i = 1; i <= upgrades; ++i) {
        if (skill.stateIncreaseByPercentage) {
            const float progression = float(i) / float(skill.maximumLevel);
            const float exponent = skill.costIncreasedFactor * float(i);
            // The floor of 2 keeps the power from shrinking as its exponent grows, which it would
            // do for a number below 1.
            total += std::pow(std::max(skill.baseCostValue * progression, 2.0), double(exponent));
        } else {
            total += total * i * (skill.costIncreasedFactor + 1.0f);
        }
    }
    return total;
}

}  // namespace

std::string SkillTree::GetSkillName(int index) const {
    const Skill* found = Find(index);
    return found ? found->skillName : "Invalid SkillIndex";
}

int SkillTree::GetMaximumLevelOfSkill(Key key) const {
    const Skill* found = Find(key);
    return found ? found->maximumLevel : kUnknown;
}

float SkillTree::GetBaseValueOfSkill(Key key) const {
    const Skill* found = Find(key);
    return found ? found->stateBaseValue : kUnknown;
}

float SkillTree::GetIncraseFactorOfSkill(Key key) const {
    const Skill* found = Find(key);
    return found ? found->stateIncreaseFactor : kUnknown;
}

bool SkillTree::IsIncreaseByPercentage(Key key) const {
    const Skill* found = Find(key);
    return found && found->stateIncreaseByPercentage;
}

int SkillTree::GetCurrentLevelOfSkill(Key key) const {
    const Skill* found = Find(key);
    return found ? LevelOf(*found) : kUnknown;
}

float SkillTree::GetUpgradeProgression(Key key) const {
    const Skill* found = Find(key);
    return found ? float(LevelOf(*found)) / float(found->maximumLevel) : kUnknown;
}

float SkillTree::GetCurrentStatOfSkill(Key key) const {
    const Skill* found = Find(key);
    return found ? StatAt(*found, LevelOf(*found)) : kUnknown;
}

float SkillTree::GetStatOfLevelAtSkill(Key key, int skillLevel) const {
    const Skill* found = Find(key);
    // With a maximum of 5, level 4 is the last one answered. A negative level runs no step in
    // StatAt and gives the base value.
    return found && skillLevel < found->maximumLevel ? StatAt(*found, skillLevel) : kUnknown;
}

double SkillTree::GetUpgradeCostForNextLevel(Key key) const {
    const Skill* found = Find(key);
    if (!found) return std::holds_alternative<int>(key) ? 0 : kUnknown;

    // The price follows the levels gained above the initial one: an initial level of 2 and a
    // current level of 4 make 2 upgrades.
    const int upgrades = LevelOf(*found) - found->initialLevel;
    if (upgrades >= found->maximumLevel) {
        engine::log::Info("Already Reached Maximum Level");
        return kUnknown;
    }
    // Below the initial level, as after ResetSkill, the next level is free.
    return upgrades < 0 ? 0.0 : CostAfter(*found, upgrades);
}

// Charges nothing. A caller that sells the upgrade has to ask for the price before this call,
// which changes it.
void SkillTree::UpgradeSkill(Key key) {
    const Skill* found = Find(key);
    if (!found) return;
    if (LevelOf(*found) < found->maximumLevel) {
        SetLevel(*found, LevelOf(*found) + 1);
    } else {
        engine::log::Info("The player has already reached the maximum level of : {}", found->skillName);
    }
}

void SkillTree::DegradeSkill(Key key) {
    const Skill* found = Find(key);
    if (!found) return;
    if (LevelOf(*found) > 0) {
        SetLevel(*found, LevelOf(*found) - 1);
    } else {
        engine::log::Warning("The Skill Level Cannot Be Degrade than 0 : {}", found->skillName);
    }
}

void SkillTree::ResetSkill(Key key) {
    if (const Skill* found = Find(key)) SetLevel(*found, 0);
}

void SkillTree::OnCreate() {
    for (int index = 0; index < GetTotalNumberOfSkill(); ++index) {
        // Counts in a local variable, so the loop ends even if the initial level exceeds the
        // maximum and UpgradeSkill refuses the last steps.
        for (int level = LevelOf(skill[index]); level < skill[index].initialLevel; ++level)
            UpgradeSkill(index);
    }
}

// The pointer leads into the skill table and holds only until that table is changed.
const Skill* SkillTree::Find(Key key) const {
    if (const int* index = std::get_if<int>(&key)) {
        return *index >= 0 && *index < GetTotalNumberOfSkill() ? &skill[*index] : nullptr;
    }
    // Names must match exactly, and the first of several equal ones is taken.
    const auto named = std::ranges::find(skill, std::get<std::string_view>(key), &Skill::skillName);
    return named == skill.end() ? nullptr : &*named;
}
