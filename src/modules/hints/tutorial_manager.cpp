/*
 * Runs each tutorial step as a routine that waits out a delay, shows the step, sleeps until
 * m_TraceUserInput falls and then saves the completion. That flag is the link between the parts:
 * Show raises it, and a tap, a fitting swipe or the game's callback lowers it. OnFrame judges
 * touches only while it is up. Completion lives in the preferences under a key made from the
 * step's name and index, which StartTutorial checks first.
 */
#include "modules/hints/tutorial_manager.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"

namespace {

constexpr std::string_view TRACE_ID_FOR_COMPLETE = "TRACE_ID_FOR_COMPLETE_";

/// World units across and up.
constexpr glm::vec2 kShortestSwipe{1.5f, 0.45f};

// Each axis with a direction needs enough travel with the same sign; an axis of 0 is ignored. For
// the direction (-1, 0), a travel of (-2, 3) gives 2 across, which reaches 1.5, and the 3 up does
// not matter.
bool IsSwipe(glm::vec2 travel, glm::vec2 direction) {
    const auto passes = [&](int axis) {
        return direction[axis] == 0.0f ||
               travel[axis] * engine::Sign(direction[axis]) >= kShortestSwipe[axis];
    };
    return passes(0) && passes(1);
}

glm::vec2 InWorld(glm::vec2 screenPoint) {
    return engine::Camera::Main()->ScreenToWorld({screenPoint, 0.0f});
}

void SwitchObjects(const TutorialManager::Tutorial& step, bool running) {
    for (const auto& object : step.activeObject) object->SetActive(running);
    for (const auto& object : step.deactiveObject) object->SetActive(!running);
}

}  // namespace

void TutorialManager::StartTutorial(int index) {
    if (!CheckIndex(index)) return;
    if (engine::Prefs().GetInt(CompletionKey(index)) != 0) {
        engine::log::Warning("You have already completed the tutorial, please reset to see it again");
        return;
    }
    m_TutorialIndex = index;
    StartRoutine(RunStep(index));
}

void TutorialManager::StartTutorial(std::string_view name) {
    if (const auto index = IndexOf(name)) StartTutorial(*index);
}

void TutorialManager::CompleteTutorialByCallback(int index) {
    // An empty m_TutorialIndex equals no index, so before the first start this returns without
    // looking up a step.
    if (index != m_TutorialIndex || !tutorial.at(index).breakByCallback) return;
    engine::log::Info("Breaked By Callback");
    m_TraceUserInput = false;
}

void TutorialManager::ResetTutorial(int index) {
    // Clears only the saved mark. A step that is waiting goes on, and saves itself as complete
    // when it ends.
    if (CheckIndex(index)) engine::Prefs().SetInt(CompletionKey(index), 0);
}

void TutorialManager::ResetTutorial(std::string_view name) {
    if (const auto index = IndexOf(name)) ResetTutorial(*index);
}

void TutorialManager::ResetAllTutorial() {
    for (int index = 0; index < std::ssize(tutorial); ++index) ResetTutorial(index);
}

void TutorialManager::OnFirstFrame() {
    // Set before the event, so that its listeners can already start a step through Instance.
    Instance = this;
    OnStartTutorialManager.Raise();
}

void TutorialManager::OnFrame() {
    const auto touch = engine::input::PrimaryTouch();
    if (!m_TraceUserInput || !touch) return;

    if (touch->phase == engine::TouchPhase::Began && m_CompleteByTap) {
        engine::log::Info("Complete By Tap");
        m_TraceUserInput = false;
    } else if (touch->phase == engine::TouchPhase::Began && m_CompleteBySwipe) {
        // Each new touch overwrites the start, so after a swipe that fell short the player can
        // simply try again.
        m_TouchPositionDown = InWorld(touch->position);
    } else if (touch->phase == engine::TouchPhase::Ended && m_TouchPositionDown) {
        m_TouchPositionUp = InWorld(touch->position);
        const glm::vec2 travel = m_TouchPositionUp - *m_TouchPositionDown;
        // The flag stays up unless the swipe fits. The index is set by now, since StartTutorial
        // stores it before Show can raise the flag.
        m_TraceUserInput = !IsSwipe(travel, tutorial.at(*m_TutorialIndex).swipeDirection);
    }
}

bool TutorialManager::CheckIndex(int index) const {
    if (index >= 0 && index < std::ssize(tutorial)) return true;
    engine::log::Error("Invalid Tutorial Index");
    return false;
}

std::optional<int> TutorialManager::IndexOf(std::string_view name) const {
    // If several steps share a name, the first one is found.
    const auto found = std::ranges::find(tutorial, name, &Tutorial::name);
    if (found != tutorial.end()) return int(found - tutorial.begin());
    engine::log::Error("Invalid Tutorial Name");
    return std::nullopt;
}

std::string TutorialManager::CompletionKey(int index) const {
    // A step "Jump" at index 2 gets "TRACE_ID_FOR_COMPLETE_Jump(2)". Renaming or moving a step
    // changes its key, so its saved completion is no longer found.
    return fmt::format("{}{}({})", TRACE_ID_FOR_COMPLETE, tutorial.at(index).name, index);
}

// Carries the index and looks the step up again after each wait, because a reference into the
// vector would dangle if the vector grew meanwhile.
engine::Routine TutorialManager::RunStep(int index) {
    co_await engine::Seconds(tutorial.at(index).initialDelay);
    Show(tutorial.at(index));
    while (m_TraceUserInput) co_await engine::EndOfFrame();
    Complete(index);
}

void TutorialManager::Show(const Tutorial& step) {
    // A direction of practically no length would let any movement pass as a swipe, so such a step
    // asks for a tap instead.
    const bool hasDirection = glm::length(step.swipeDirection) >= engine::kTinyLength;
    m_TraceUserInput = true;
    m_CompleteByTap = !step.breakByCallback && !hasDirection;
    m_CompleteBySwipe = !step.breakByCallback && hasDirection;
    // Forgets a touch from before this step, whose end could otherwise count as a swipe.
    m_TouchPositionDown.reset();

    if (step.tutorialTextReference) step.tutorialTextReference->text = step.tutorialText;
    SwitchObjects(step, /*running=*/true);
    // Raised last, so a listener may end the step at once by callback; raising the flag after it
    // would undo that.
    step.OnTutorialStart.Raise();
}

void TutorialManager::Complete(int index) {
    SwitchObjects(tutorial.at(index), /*running=*/false);
    // Saved before the end event, so its listeners already find the step complete.
    engine::Prefs().SetInt(CompletionKey(index), 1);
    tutorial.at(index).OnTutorialEnd.Raise();
}
