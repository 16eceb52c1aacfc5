/*
 * Drives a lesson from its first frame to the steering hint, and holds the hints and locks that
 * the lessons share. `StartLesson` resolves the references, locks the controls, waits for the
 * screen to settle and calls `Begin`; from then on `OnFrame` calls `Advance` as long as `underWay`
 * is set. A lesson leaves through `Show_ClickStart`, which leads on to the launch and the steering
 * hint, or through `EndLesson`, which undoes the locks at once.
 */
#include "game/tutorials/tutorial_handler.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/ui/controls.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/base_rotator.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "game/race/race_initializer.h"

namespace {

// The drag hint's loop, in seconds.
constexpr float kHover = 0.25f;
constexpr float kGrip = 0.15f;
constexpr float kShortestStroke = 0.75f;
constexpr float kHold = 0.2f;
constexpr float kRest = 0.5f;
constexpr float kStrokePixelsPerSecond = 1600.0f;
constexpr float kArcDepth = 0.75f;  ///< As a share of the stroke's length.

constexpr float kSteeringHintDelay = 0.5f;
constexpr float kSteeringHintTime = 2.0f;

}  // namespace

bool TutorialHandler::IsDue() const {
    return LevelLoader::CurrentLevel() <= kLastLevelWithLessons;
}

void TutorialHandler::OnFirstFrame() {
    if (IsDue()) StartRoutine(StartLesson());
}

void TutorialHandler::OnFrame() {
    // `underWay` is set just before `Begin` and cleared by `EndLesson` and `Show_ClickStart`,
    // which bounds the calls of `Advance`.
    if (underWay && !am->dragHandler->selectedPart) Advance();
}

void TutorialHandler::OnStart() {
    cam = engine::Camera::Main();
    am = AssembleManager::Instance;
    tabs = am->assembleCanvas->tabs;
    raceInitializer = am->Owner().Get<RaceInitializer>();
    rotator = am->Owner().GetInChildren<BaseRotator>();
    // The hand is the first child of `drag`; its own first two children are the released and the
    // pressed picture, in this order.
    dragPointerReleasedSpriteObject = drag->Child(0).Child(0).Owner();
    dragPointerPressedSpriteObject = drag->Child(0).Child(1).Owner();
}

engine::Routine TutorialHandler::StartLesson() {
    OnStart();
    // Comes after `OnStart`, whose references it uses, and before the wait, so that the controls
    // are already locked while the screen settles.
    LockControls();
    co_await SettlingTime();
    // A part in the hand is missing from its cell.
    while (am->dragHandler->selectedPart) co_await engine::NextFrame();
    // Must precede `Begin`, which may finish the lesson right away and clear the flag; set
    // afterwards, it would revive a lesson that is over.
    underWay = true;
    Begin();
}

void TutorialHandler::Show_Tap(glm::vec2 position) {
    // Counts the hints shown so far. `Tutorial_Level2` reads it to tell its first tap from its
    // second.
    ++stepCount;
    tap->SetLocalPosition({position, 0.0f});
    tap->Owner().SetActive(true);
    tapActive = true;
}

void TutorialHandler::Hide_Tap() {
    tap->Owner().SetActive(false);
    tapActive = false;
}

void TutorialHandler::Show_Drag(glm::vec2 start, glm::vec2 end, bool curve) {
    namespace tween = engine::tween;
    const float distance = glm::distance(start, end);
    // The constant part keeps short strokes slow enough to follow: 800 pixels take 0.5 + 0.75 =
    // 1.25 seconds.
    const float duration = distance / kStrokePixelsPerSecond + kShortestStroke;
    engine::Transform& hand = drag->Child(0);

    ++stepCount;
    // Kept in a member because the loop's callbacks run long after this call has returned and its
    // arguments are gone.
    stroke = {start, end};
    SetDragReleased();
    drag->SetPosition({start, 0.0f});
    // An earlier loop may have been killed in the middle of its arc, with the hand off its place.
    hand.SetLocalPosition({});

    engine::Tween loop = tween::Sequence(*drag)
                             .ThenCall([this] {
                                 drag->SetPosition({stroke.start, 0.0f});
                             })
                             .ThenWait(kHover)
                             .ThenCall([this] { SetDragPressed(); })
                             .ThenWait(kGrip)
                             .Then(tween::Move(*drag, {end, 0.0f}, duration).Eased(engine::Ease::InOutCubic))
                             .ThenWait(kHold)
                             .ThenCall([this] { SetDragReleased(); })
                             .ThenWait(kRest);
    if (curve) {
        // The parent moves in a straight line while the hand dips below it and returns, which
        // together draw a curve. A stroke of 800 dips by 600 at its middle.
        engine::Tween arc = tween::MoveLocal(hand, engine::Axis::Y, -kArcDepth * distance, duration / 2)
                                .Then(tween::MoveLocal(hand, engine::Axis::Y, 0.0f, duration / 2));
        // Hover and grip take 0.4 seconds, so the arc starts together with the stroke.
        loop = std::move(loop).Insert(kHover + kGrip, std::move(arc));
    }
    dragSequence = std::move(loop).Repeat(engine::Tween::kForever).Start();

    drag->Owner().SetActive(true);
    dragActive = true;
}

void TutorialHandler::Hide_Drag() {
    // The loop repeats forever and has no end of its own.
    dragSequence.Kill();
    drag->Owner().SetActive(false);
    dragActive = false;
}

void TutorialHandler::SetDragPressed() {
    dragPointerReleasedSpriteObject->SetActive(false);
    dragPointerPressedSpriteObject->SetActive(true);
}

void TutorialHandler::SetDragReleased() {
    dragPointerReleasedSpriteObject->SetActive(true);
    dragPointerPressedSpriteObject->SetActive(false);
}

void TutorialHandler::Show_Rotate() {
    ++stepCount;
    // Lifts the lock that `ConfineTo` puts on the rotator.
    rotator->interactable = true;
    rotate->Owner().SetActive(true);
    rotateActive = true;
}

void TutorialHandler::Hide_Rotate() {
    rotate->Owner().SetActive(false);
    rotateActive = false;
}

void TutorialHandler::Show_ClickStart() {
    // The start button would refuse the launch with so few wheels, so the lesson ends instead of
    // pointing at it.
    if (std::ssize(am->wheels) < kWheelsToRace) {
        EndLesson();
        return;
    }
    ++stepCount;
    // Without this, `Advance` would come back here every frame and add the listener again each
    // time.
    underWay = false;
    am->assembleCanvas->EnableStartButton();
    tap->SetLocalPosition(am->assembleCanvas->StartButtonPosition());
    tap->Owner().SetActive(true);
    raceInitializer->onStart.Add(this, &TutorialHandler::Hide_ClickStart);
}

void TutorialHandler::Hide_ClickStart() {
    tap->Owner().SetActive(false);
    Show_CarControl();
}

void TutorialHandler::Show_CarControl() {
    ++stepCount;
    StartRoutine(ShowSteering());
}

// The last step of a lesson: the hint appears half a second after the launch, stays for two
// seconds, and then the whole tutorial object is switched off.
engine::Routine TutorialHandler::ShowSteering() {
    co_await engine::Seconds(kSteeringHintDelay);
    control->Owner().SetActive(true);
    co_await engine::Seconds(kSteeringHintTime);
    control->Owner().SetActive(false);
    Owner().SetActive(false);
}

void TutorialHandler::ConfineTo(PartType tab) {
    am->assembleCanvas->DisableStartButton();
    rotator->interactable = false;
    tabs->Select(static_cast<int>(tab));
}

void TutorialHandler::LockTabs(std::initializer_list<PartType> locked) {
    // Only the tabs named are touched; `EndLesson` makes all of them usable again.
    for (const PartType tab : locked) Tab::Tabs::ButtonOf(tab).interactable = false;
}

bool TutorialHandler::Supply(Slot& slot, int needed) {
    // Needing 2 with 1 in the inventory leaves 1 to buy, so the wallet must cover one price. With
    // enough in stock the cost is zero or less, and even an empty wallet passes.
    const int lacking = needed - slot.InventoryCount();
    // Buying is possible only while something is lacking, so that coins are not spent on extras.
    slot.purchaseButton->SetEnabled(lacking > 0);
    if (lacking * slot.profile->price <= Currency::Balance()) return true;
    // The player could not afford what the lesson asks for, so it gives up; callers must stop on
    // false.
    EndLesson();
    return false;
}

bool TutorialHandler::RequireRoom() {
    // A vehicle at its capacity has no place for the part, and the lesson could not be completed.
    if (am->PartCount() < am->cockpitCapacity) return true;
    EndLesson();
    return false;
}

void TutorialHandler::EndLesson() {
    // Releases every kind of lock, whichever the lesson had set, so lessons need not record their
    // own.
    underWay = false;
    Hide_Tap();
    Hide_Drag();
    Hide_Rotate();

    am->assembleCanvas->EnableStartButton();
    am->dragHandler->enableDisassemble = true;
    rotator->interactable = true;
    for (const auto& button : *Tab::Tabs::buttons) button->interactable = true;
    for (const auto& pane : *Tab::Tabs::panes) {
        for (const auto& slot : pane->slots) {
            slot->interactable = true;
            slot->purchaseButton->SetEnabled(true);
        }
    }
    // Parts on inactive objects are included, or they would stay locked when shown later.
    for (const auto& part : engine::FindAll<Part>(engine::Inactive::Include)) part->locked = false;
    Owner().SetActive(false);
}

glm::vec2 TutorialHandler::SlotPoint(int index) const {
    return slotPoints.at(index)->Position();
}

glm::vec2 TutorialHandler::ScreenPointOf(glm::vec3 worldPoint) const {
    return cam->WorldToScreen(worldPoint);
}

glm::vec2 TutorialHandler::VehiclePoint(glm::vec3 offset) const {
    // The offset is in world axes and does not turn with the vehicle.
    return ScreenPointOf(am->carBody->Position() + offset);
}

glm::vec2 TutorialHandler::Inventory() {
    // The middle of the width and 15% of the height: (540, 288) on a screen of 1080 by 1920.
    return engine::ScreenSize() * glm::vec2(0.5f, 0.15f);
}
