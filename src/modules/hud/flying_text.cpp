/*
 * Shows queued texts as labels that animate along curves and then remove themselves. The
 * controller holds back a waiting text until the interval has run out, then instantiates the
 * template and starts the label. From there the label poses itself frame by frame and, when its
 * time is up, calls back into the controller, which destroys its object. The text and callback
 * queues are pushed and popped in pairs, so their fronts belong together.
 */
#include "modules/hud/flying_text.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Project::UI {

// Position and colours are captured here as the base of the animation, so the label must be placed
// before this is called.
void FlyingTextBehaviour::ShowFlyingText(std::string text, Callback onEnd) {
    _initialPosition = GetTransform().Position();
    _initialImageColor = _iconReference->color;
    _initialTextColor = _textReference->color;
    _textReference->text = std::move(text);
    // The duration is copied, so a change to the setting during a run does not distort the
    // progress.
    _remainingAnimationDuration = _animationDuration = _durationForAnimation;
    // `Pose` blends from the current scale, so starting at zero makes the label grow from nothing.
    GetTransform().SetLocalScale(0.0f);
    OnDestroyFlyingText = std::move(onEnd);
    _IsAnimationRunning = true;
}

void FlyingTextBehaviour::OnFrame() {
    if (!_IsAnimationRunning) return;
    // A label with no duration is never posed, which avoids a division by zero, and ends on its
    // first frame. Otherwise 0.25 s left of 1 s gives a time of 0.75.
    if (_animationDuration > 0.0f) Pose(1.0f - _remainingAnimationDuration / _animationDuration);

    _remainingAnimationDuration -= engine::time::Delta();
    if (_remainingAnimationDuration > 0.0f) return;
    // The callback may destroy this label, so the flag is cleared first and nothing is touched
    // afterwards.
    _IsAnimationRunning = false;
    OnDestroyFlyingText(*this);
}

// With a scale curve of 1, a scale of 0 becomes 0.1 at time 0.1, then 0.1 + 0.2 * 0.9 = 0.28 at
// time 0.2. The result therefore depends on how many frames were drawn.
void FlyingTextBehaviour::Pose(float time) {
    engine::Transform& transform = GetTransform();
    const glm::vec3 start = _initialPosition + _initialOffset;
    transform.SetPosition(engine::Lerp(start, start + _animatedPosition, _translationCurve.At(time)));

    // Scale and colours close the share `time` of their gap to the curves, so they follow ever more tightly.
    transform.SetLocalScale(engine::Lerp(transform.LocalScale(), glm::vec3(_scaleCurve.At(time)), time));
    const float alpha = _transparencyCurve.At(time);
    _textReference->color = engine::Lerp(_textReference->color, _initialTextColor.WithAlpha(alpha), time);
    _iconReference->color = engine::Lerp(_iconReference->color, _initialImageColor.WithAlpha(alpha), time);
}

void FlyingTextController::ShowFlyingText(std::string text, FlyingTextBehaviour::Callback onCreated) {
    _queueForString.push_back(std::move(text));
    _queueForFlyingTextCreationCallback.push_back(std::move(onCreated));
    ++_activeCounter;
}

void FlyingTextController::OnFrame() {
    if (_queueForString.empty()) return;
    if (_activeCounter != 0 && _remainingIntervalOnSpawningFlyingText > 0.0f) {
        _remainingIntervalOnSpawningFlyingText -= engine::time::Delta();
        return;
    }
    ShowNext();
    // The frame that finds the wait over subtracts nothing, so its share is taken here. With 0.25
    // s and frames of 0.1 s, labels come three frames apart instead of four.
    _remainingIntervalOnSpawningFlyingText = _intervalOnSpawningFlyingText - engine::time::Delta();
}

void FlyingTextController::ShowNext() {
    engine::SceneObject& object = _templateForText.Instantiate(_worldCanvas);
    // The label records its position when it is shown, so it has to be moved to the canvas's
    // origin first.
    object.GetTransform().SetLocalPose({}, {});
    FlyingTextBehaviour& label = *object.Get<FlyingTextBehaviour>();
    label.ShowFlyingText(std::move(_queueForString.front()),
                         {this, &FlyingTextController::OnDesrtoyFlyingText});
    _queueForString.pop_front();
    _listOfFlyingTextBehaviour.push_back(label);
    // This hook and the caller's callback run after the label has started, so either can override
    // its colour. The caller's comes last and wins.
    OnFlyingTextCreated(label);

    // Taken off its queue before the call, so a callback that queues another text finds both
    // queues in step.
    const FlyingTextBehaviour::Callback onCreated = std::move(_queueForFlyingTextCreationCallback.front());
    _queueForFlyingTextCreationCallback.pop_front();
    onCreated(label);
}

void FlyingTextController::OnDesrtoyFlyingText(FlyingTextBehaviour& label) {
    std::erase(_listOfFlyingTextBehaviour, engine::Ref(label));
    engine::Destroy(label.Owner());
    --_activeCounter;
}

}  // namespace Project::UI
