#pragma once

/// A number that several templates share.
class StatAsset {
public:
    float _statValue = 0.0f;

    float StatValue() const { return _statValue; }
};

class AttackStat : public StatAsset {};
class HealthStat : public StatAsset {};
class GenericStat : public StatAsset {};
