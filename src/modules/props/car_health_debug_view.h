#pragma once

#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class HealthStatController;

/// A developer's read-out of a health stat.
class CarHealthDebugView : public GameBehaviour {
public:
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _hpText;
    engine::Ref<engine::Image> _hpBar;

    /// Bind it to a change of the stat. `value` is the bar's fill.
    void OnPassingChangesInHealthValue(const HealthStatController& stat, float value);
};
