#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class UIHandler;

/// The run of one level, from the opening of its scene to its one end. The HUD is among its children.
class LevelManager : public engine::Component {
public:
    static inline engine::Ref<LevelManager> Instance;

    float completedUIDelay = 1.0f;  ///< Game seconds from completion to the success panel.
    float failedUIDelay = 1.0f;     ///< Game seconds from failure to the failure panel.

    engine::Ref<UIHandler> UI;  ///< Found at creation.

    engine::Event<> onLevelStarted;
    /// Raised once, with whether the level was completed, while `LevelLoader` still names this level.
    engine::Event<bool> onLevelEnded;

    bool LevelInitialized() const { return levelStarted; }
    bool InPlayMode() const { return levelStarted && !levelEnded; }

    /// Marks the start without reporting it to analytics.
    void LevelStarted();
    // The first of these two to be called decides the level; any later call does nothing.
    void LevelCompleted();
    void LevelFailed();

    /// A developer's shortcut: six levels on, with coins to match.
    void QuickLeveling();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool levelStarted = false;
    bool levelEnded = false;
};
