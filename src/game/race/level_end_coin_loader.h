#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// Writes the race's earnings on one of the two result panels, and pays the bonus for finishing. Its object
/// must be active before the level ends.
class LevelEndCoinLoader : public engine::Component {
public:
    static constexpr int END_CASH = 100;

    engine::Ref<engine::Label> cashEarned;
    engine::Ref<engine::Label> cashForLevelEnd;  ///< Its parent is shown only on success.
    bool onSuccess = false;                      ///< The end that this panel is for.

    void OnLevelEnd(bool success);

protected:
    void OnFirstFrame() override;
};
