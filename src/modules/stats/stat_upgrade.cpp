/*
 * Keeps a saved upgrade level, whose listener turns a new level into a bonus, which raises the
 * stat's maximum, and into the cost of going further.
 */
#include "modules/stats/stat_upgrade.h"

#include "engine/core/maths.h"

bool StatUpgrade::TryUpgradeStat(float currency) {
    if (currency <= upgradeCost) return false;
    _statLevel.value().SetData(engine::TruncateToInt(double(_statLevel.value().GetData()) + 1));
    return true;
}

void StatUpgrade::OnCreate() {
    _statLevel.emplace("UpgradableStat_" + _statUniqueID, 0,
                       engine::Listener<int>(this, &StatUpgrade::ApplyLevel));
}

void StatUpgrade::ApplyLevel(int level) {
    upgradedStatValue = GetUpgradedStatValue(level);
    // With a base cost of 50, levels 0 and 1 both cost 50 and level 2 costs 100.
    upgradeCost = std::max(GetUpgradeCost(level), static_cast<float>(_baseUpgradeCost));
    // Listeners run before the stat's maximum has taken in the new value.
    OnPassingUpgradedStatLevelAndValue.Raise(static_cast<float>(level), upgradedStatValue);
    _statControllerReference->SetAdditionalStatValue(upgradedStatValue);
}

float HealthStatUpgrade::GetUpgradedStatValue(int level) const {
    // A share of 0.1 at level 3, on a base value of 200, gives 60.
    return _healthIncreasePerLevel * static_cast<float>(level) * _statControllerReference->BaseStatValue();
}

float DamageStatUpgrade::GetUpgradedStatValue(int level) const {
    return _damageIncreasePerLevel * static_cast<float>(level);
}
