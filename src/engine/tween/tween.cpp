/*
 * Builds plans out of timed steps and hands them to the tween system. The builder methods work on
 * a temporary and return it by move, so that calls chain up to Start, which gives the plan away.
 * The system owns the playback and the handle only observes it. The functions in `tween` capture
 * their transform by reference, and the target's id is what ends the playback once that object is
 * gone.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/scene/transform.h"
#include "engine/tween/internal/tween_system.h"

namespace engine {

bool TweenHandle::IsPlaying() const {
    // The lock fails for an empty handle and once the system has dropped the playback. One that
    // has ended but is still listed is caught by the second check.
    const auto playing = playback.lock();
    return playing && playing->IsPlaying();
}

void TweenHandle::Kill() const {
    if (const auto playing = playback.lock()) playing->Kill();
}

Tween::Tween(RefId target) {
    // A stored target must be alive for the tween to play, and having none is what ties it to the
    // scene, so an empty id must stay out.
    if (target != RefId{}) targets.push_back(target);
}

Tween::Tween(const Referable& target, float seconds, std::function<Apply()> begin) : Tween(target.Id()) {
    length = std::max(0.0f, seconds);
    steps.push_back({.seconds = length, .begin = std::move(begin)});
}

Tween Tween::Eased(Ease ease) && {
    // Steps taken over from other tweens are overwritten too, while steps added later keep their
    // own ease.
    for (Step& step : steps) step.ease = ease;
    return std::move(*this);
}

Tween Tween::Repeat(int count) && {
    loops = count;
    return std::move(*this);
}

Tween Tween::Yoyo(int count) && {
    // A count of 2 goes there and back once and ends at the starting values.
    yoyo = true;
    return std::move(*this).Repeat(count);
}

Tween Tween::On(TweenClock newClock) && {
    clock = newClock;
    return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> action) && {
    onComplete = std::move(action);
    return std::move(*this);
}

Tween Tween::Then(Tween next) && {
    return std::move(*this).Insert(length, std::move(next));
}

Tween Tween::ThenWait(float seconds) && {
    // A wait is no step, only length, after which the next addition begins.
    length += std::max(0.0f, seconds);
    return std::move(*this);
}

Tween Tween::ThenCall(std::function<void()> action) && {
    // The call takes no time and leaves the length alone, so a following `Then` starts at the same
    // moment, after it.
    if (action) steps.push_back({.start = length, .call = std::move(action)});
    return std::move(*this);
}

Tween Tween::Insert(float at, Tween other) && {
    if (other.loops != 1) throw std::logic_error("A looping tween cannot be part of another");
    // The inner completion becomes an ordinary call at the inner end, and so runs in each outer
    // loop. It must be added before the shift below, to be moved along with the rest.
    if (other.onComplete) other.steps.push_back({.start = other.length, .call = other.onComplete});
    for (Step& step : other.steps) {
        step.start += at;
        steps.push_back(std::move(step));
    }
    // Losing a target of the inner tween now ends the whole.
    targets.insert(targets.end(), other.targets.begin(), other.targets.end());
    // At 0.5, an insert of 0.2 leaves a length of 1 as it is; at 0.9 it extends it to 1.1.
    length = std::max(length, at + other.length);
    return std::move(*this);
}

Tween Tween::KeptAcrossScenes() && {
    keptAcrossScenes = true;
    return std::move(*this);
}

TweenHandle Tween::Start() && {
    return Use<detail::TweenSystem>().Play(std::move(*this));
}

namespace tween {
namespace {

/// A vector property of a transform.
struct Channel {
    glm::vec3 (Transform::*get)() const;
    void (Transform::*set)(glm::vec3);
};

constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween ChangeVector(Transform& target, Channel channel, glm::vec3 to, float seconds) {
    return Property(target, std::bind_front(channel.get, &target), std::bind_front(channel.set, &target), to,
                    seconds);
}

Tween ChangeAxis(Transform& target, Channel channel, Axis axis, float to, float seconds) {
    const auto get = [=, &target] { return (target.*channel.get)()[int(axis)]; };
    const auto set = [=, &target](float value) {
        // Reads the vector afresh each time, so that changes made meanwhile to the other axes
        // survive.
        glm::vec3 vector = (target.*channel.get)();
        vector[int(axis)] = value;
        (target.*channel.set)(vector);
    };
    return Property(target, get, set, to, seconds);
}

/// The share of a punch that shows at `t`: half waves, out and back in turn, each weaker than the last.
float PunchShare(float t, int vibrations, float elasticity) {
    if (t >= 1.0f) return 0.0f;
    // An odd number of half waves makes both the first and the last go outward. Two vibrations
    // give three, with strengths 1, 2/3 and 1/3; at `t` = 0.5 the middle one peaks at -2/3, which
    // an elasticity of 0.5 halves.
    const float swings = float(2 * std::max(vibrations, 1) - 1);
    const float strength = 1.0f - std::floor(t * swings) / swings;
    const float wave = std::sin(kPi * t * swings) * strength;
    return wave < 0.0f ? wave * Clamp01(elasticity) : wave;
}

}  // namespace

Tween Move(Transform& target, glm::vec3 to, float seconds) {
    return ChangeVector(target, kPosition, to, seconds);
}

Tween MoveLocal(Transform& target, Axis axis, float to, float seconds) {
    return ChangeAxis(target, kLocalPosition, axis, to, seconds);
}

Tween Scale(Transform& target, glm::vec3 to, float seconds) {
    return ChangeVector(target, kScale, to, seconds);
}

Tween Scale(Transform& target, Axis axis, float to, float seconds) {
    return ChangeAxis(target, kScale, axis, to, seconds);
}

Tween PunchScale(Transform& target, glm::vec3 punch, float seconds, int vibrations, float elasticity) {
    const auto begin = [=, &target]() -> Tween::Apply {
        // The resting scale is read when the punch begins, not when it is planned.
        return [=, &target, rest = target.LocalScale()](float t) {
            target.SetLocalScale(rest + punch * PunchShare(t, vibrations, elasticity));
        };
    };
    // PunchShare shapes the motion itself and needs the plain share of time, not the default ease.
    return Tween(target, seconds, begin).Eased(Ease::Linear);
}

Tween Sequence(const Referable& target) {
    return Tween(target.Id());
}

TweenHandle CallAfter(const Referable& target, float seconds, std::function<void()> action,
                      TweenClock clock) {
    // Even a wait of zero calls the action in a later turn of the system, not within this call.
    return Sequence(target).ThenWait(seconds).OnComplete(std::move(action)).On(clock).Start();
}

TweenHandle CallAfter(float seconds, std::function<void()> action, TweenClock clock, OnSceneUnload onUnload) {
    Tween wait = Tween(RefId{}).ThenWait(seconds).OnComplete(std::move(action)).On(clock);
    if (onUnload == OnSceneUnload::Stay) return std::move(wait).KeptAcrossScenes().Start();
    return std::move(wait).Start();
}

void KillAll(const Referable& target) {
    Use<detail::TweenSystem>().KillAll(target.Id());
}

}  // namespace tween
}  // namespace engine
