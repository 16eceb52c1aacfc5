#pragma once

#include <deque>
#include <string>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/object_template.h"
#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Project::UI {

/// One label, with its icon, that pops up and then moves, scales and fades along curves.
class FlyingTextBehaviour : public engine::Component {
public:
    using Callback = engine::Listener<FlyingTextBehaviour&>;

    engine::Ref<engine::Image> _iconReference;
    engine::Ref<engine::Label> _textReference;
    float _durationForAnimation = 1.0f;  ///< Game seconds.
    glm::vec3 _initialOffset;            ///< From where the label was shown to the start of its path.
    glm::vec3 _animatedPosition;         ///< From the start of the path to its end.
    // Over the times 0 to 1 of the animation.
    engine::Curve _translationCurve = engine::Curve::Constant(1.0f);
    engine::Curve _scaleCurve = engine::Curve::Constant(1.0f);
    engine::Curve _transparencyCurve = engine::Curve::Constant(1.0f);

    void ShowFlyingText(std::string text, Callback onEnd);
    /// Replaces the colour that the text is drawn toward. `ShowFlyingText` resets it, so call this after.
    void OverrideIntialColor(engine::Color color) { _initialTextColor = color; }

protected:
    void OnFrame() override;

private:
    void Pose(float time);

    bool _IsAnimationRunning = false;
    float _remainingAnimationDuration = 0.0f;
    float _animationDuration = 0.0f;
    glm::vec3 _initialPosition;
    engine::Color _initialTextColor;
    engine::Color _initialImageColor;
    Callback OnDestroyFlyingText;
};

/// Shows queued texts on a canvas in the world, one after another.
class FlyingTextController : public GameBehaviour {
public:
    engine::Ref<engine::Transform> _worldCanvas;
    engine::ObjectTemplate _templateForText;      ///< Its root has a `FlyingTextBehaviour`.
    float _intervalOnSpawningFlyingText = 0.25f;  ///< The least game seconds between two labels.

    /// `onCreated` is given the label when the text's turn has come.
    void ShowFlyingText(std::string text, FlyingTextBehaviour::Callback onCreated = {});
    void SetWorldCanvas(engine::Ref<engine::Transform> canvas) { _worldCanvas = canvas; }

protected:
    virtual void OnFlyingTextCreated(FlyingTextBehaviour& label) = 0;

    void OnFrame() override;

private:
    void ShowNext();
    void OnDesrtoyFlyingText(FlyingTextBehaviour& label);

    engine::Refs<FlyingTextBehaviour> _listOfFlyingTextBehaviour;  ///< The labels on the screen.
    std::deque<std::string> _queueForString;
    /// One for each waiting text, in the same order.
    std::deque<FlyingTextBehaviour::Callback> _queueForFlyingTextCreationCallback;
    int _activeCounter = 0;  ///< The texts that wait or are on the screen.
    float _remainingIntervalOnSpawningFlyingText = 0.0f;
};

}  // namespace Project::UI
