#pragma once

#include <optional>
#include <string>

#include "foundation/persistence/saved_data.h"
#include "modules/stats/stat_controller.h"

/// A saved level that raises the maximum of a stat, from its creation on.
class StatUpgrade : public engine::Component {
public:
    engine::Ref<StatController> _statControllerReference;
    std::string _statUniqueID;
    int _baseUpgradeCost = 0;  ///< Also the least that an upgrade costs.

    engine::Event<float, float> OnPassingUpgradedStatLevelAndValue;

    float UpgradedStatValue() const { return upgradedStatValue; }
    void SetUpgradedStatValue(float value) { upgradedStatValue = value; }
    float UpgradeCost() const { return upgradeCost; }
    void SetUpgradeCost(float cost) { upgradeCost = cost; }

    /// Goes up a level if `currency` is more than the cost. Spending it is left to the caller.
    bool TryUpgradeStat(float currency);

protected:
    /// After the stat, whose creation would wipe the upgrade.
    int ExecutionOrder() const override { return 1; }
    void OnCreate() override;

    virtual float GetUpgradedStatValue(int level) const = 0;
    virtual float GetUpgradeCost(int level) const = 0;

private:
    void ApplyLevel(int level);

    float upgradedStatValue = 0.0f;
    float upgradeCost = 0.0f;
    std::optional<SavedData<int>> _statLevel;
};

class HealthStatUpgrade : public StatUpgrade {
public:
    float _healthIncreasePerLevel = 0.0f;  ///< A share of the stat's base value.

protected:
    float GetUpgradedStatValue(int level) const override;
    float GetUpgradeCost(int level) const override { return float(level) * float(_baseUpgradeCost); }
};

class DamageStatUpgrade : public StatUpgrade {
public:
    float _damageIncreasePerLevel = 1.0f;

protected:
    float GetUpgradedStatValue(int level) const override;
    float GetUpgradeCost(int level) const override { return float(level) * float(_baseUpgradeCost); }
};
