#pragma once

#include "game/tutorials/tutorial_handler.h"

/// Fit the fourth wheel.
class Tutorial_Level1 : public TutorialHandler {
protected:
    bool IsDue() const override { return true; }
    void LockControls() override;
    void Begin() override;
    void Advance() override;
};

/// Buy a gun and fit it on the cockpit.
class Tutorial_Level2 : public TutorialHandler {
protected:
    void LockControls() override;
    void Begin() override;
    void Advance() override;

private:
    void ShowFitting();
};

/// Buy a block and fit it behind the cockpit.
class Tutorial_Level3 : public TutorialHandler {
protected:
    void LockControls() override;
    void Begin() override;
    void Advance() override;

private:
    void ShowFitting();
};

/// Upgrade the cockpit.
class Tutorial_Level7 : public TutorialHandler {
protected:
    void LockControls() override {}
    engine::Wait SettlingTime() const override { return engine::EndOfFrame(); }
    void Begin() override;
    void Advance() override;

private:
    engine::Routine PointAtUpgrade();
};
