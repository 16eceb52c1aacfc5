#pragma once

#include <string_view>

#include "game/tutorials/tutorial_handler.h"

class Part;

/// On the first visit, move the rear wheels back onto the new block. The basic front wheels then stop at a
/// bump; on the visits after that, replace them with medium ones.
class Tutorial_Level4 : public TutorialHandler {
public:
    static constexpr std::string_view kLearnedKey = "tire_upgrade_learned";

    engine::Refs<engine::Transform> rings;  ///< Two, in the world: where a wheel is, and where it should go.

    /// Sends a player who has yet to replace the wheels back to the shop, two seconds later.
    void OnDeadEndReached();

protected:
    void LockControls() override;
    void Begin() override;
    void Advance() override;

private:
    enum Step {
        kMoveRight = 1,
        kTurnToMove,
        kMoveLeft,
        kReturnRight = 5,
        kBuy,
        kFitRight,
        kTurnToReplace,
        kReturnLeft,
        kFitLeft,
    };

    void BeginMoving();
    void AdvanceMoving();
    void ShowMove(int side);

    void BeginReplacing();
    void AdvanceReplacing();
    /// Takes the front wheel of this side a step nearer to being a medium one.
    void ShowReplacement(int side);
    void FinishReplacing();
    /// The front wheel of this side that is on its way back to the shop.
    engine::Ref<Part>& ReplacedWheel(int side);

    /// Whether the base has just been turned round; it then stays so.
    bool FinishTurn();
    /// Makes `step` the one that the next hint starts.
    void Enter(Step step) { stepCount = step - 1; }
    void HideHints();

    engine::Ref<Part> rightWheel;
    engine::Ref<Part> leftWheel;
    bool replacing = false;
    bool deadEndReachedTriggered = false;
};
