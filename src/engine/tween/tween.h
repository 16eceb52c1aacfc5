#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;

enum class TweenClock { Game, Unscaled, PhysicsStep };
enum class Axis { X, Y, Z };

namespace detail {
class TweenPlayback;
}

/// Names a started tween or delayed call. Dropping the handle does not stop it.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenPlayback> playback) : playback(std::move(playback)) {}

    bool IsPlaying() const;
    /// Leaves things as they are now and calls nothing more. Harmless once it has ended, and inside its
    /// own callbacks.
    void Kill() const;

private:
    std::weak_ptr<detail::TweenPlayback> playback;
};

/// A plan for changing things over time, made by the functions of `engine::tween`. Once started it plays
/// until it is over, is killed, throws or loses one of its targets; disabling a target does not stop it.
///
///     pulse = engine::tween::Scale(icon, glm::vec3(1.3f), 0.2f).Yoyo(2).Start();
///     engine::tween::Sequence(*this)
///         .ThenWait(0.25f)
///         .ThenCall([this] { Press(); })
///         .Then(engine::tween::Move(hand, end, 1.0f).Eased(engine::Ease::InOutCubic))
///         .Repeat(engine::Tween::kForever)
///         .Start();
class [[nodiscard]] Tween {
public:
    static constexpr int kForever = -1;

    /// Shows a change at an eased progress; the last call is with exactly 1, or 0 on the way back.
    using Apply = std::function<void(float progress)>;

    /// One change. `begin` is called when the change is first reached, to read where it starts from.
    Tween(const Referable& target, float seconds, std::function<Apply()> begin);
    /// Nothing yet. An empty `target` names none.
    explicit Tween(RefId target);

    /// For all the changes planned so far, in place of `Ease::OutQuad`.
    Tween Eased(Ease ease) &&;
    /// Plays `count` times in all, each time from the start.
    Tween Repeat(int count) &&;
    /// Plays there and back, each direction counting as one.
    Tween Yoyo(int count) &&;
    /// In place of game time.
    Tween On(TweenClock newClock) &&;
    /// Called after the last loop, unless the tween is killed first.
    Tween OnComplete(std::function<void()> action) &&;
    /// Lets a tween that has no target outlive the unloading of a scene.
    Tween KeptAcrossScenes() &&;

    /// Adds at the end. `next` must not loop, and takes this tween's clock.
    Tween Then(Tween next) &&;
    Tween ThenWait(float seconds) &&;
    Tween ThenCall(std::function<void()> action) &&;
    /// Like `Then`, but `at` seconds into each loop, beside whatever else happens then.
    Tween Insert(float at, Tween other) &&;

    /// Nothing happens within this call, and time counts from now.
    TweenHandle Start() &&;

private:
    friend class detail::TweenPlayback;

    /// A change, or else a call.
    struct Step {
        float start = 0.0f;
        float seconds = 0.0f;
        Ease ease = Ease::OutQuad;
        std::function<Apply()> begin;
        std::function<void()> call;
    };

    std::vector<RefId> targets;
    std::vector<Step> steps;
    float length = 0.0f;
    int loops = 1;
    bool yoyo = false;
    bool keptAcrossScenes = false;
    TweenClock clock = TweenClock::Game;
    std::function<void()> onComplete;
};

namespace tween {

/// Takes a property from whatever `get` returns when the change begins to `to`. It may be a number, a
/// vector or a colour.
template <class T, class Get, class Set>
Tween Property(const Referable& target, Get get, Set set, T to, float seconds) {
    return Tween(target, seconds, [=]() -> Tween::Apply {
        return [set, to, from = T(get())](float t) { set(t == 1.0f ? to : LerpUnclamped(from, to, t)); };
    });
}

/// Hands `onUpdate` a number, vector or colour on its way between two values, once a frame.
template <class T>
Tween Value(const Referable& target, T from, T to, float seconds,
            std::type_identity_t<std::function<void(T)>> onUpdate) {
    const auto get = [from] { return from; };
    return Property(target, get, std::move(onUpdate), to, seconds);
}

/// To a position in the world.
Tween Move(Transform& target, glm::vec3 to, float seconds);
/// One coordinate of the position in the parent's space.
Tween MoveLocal(Transform& target, Axis axis, float to, float seconds);
/// To a local scale; the second form changes one axis of it.
Tween Scale(Transform& target, glm::vec3 to, float seconds);
Tween Scale(Transform& target, Axis axis, float to, float seconds);
/// Swells the scale by `punch` and lets it swing back to rest, outward `vibrations` times. `elasticity`,
/// from 0 to 1, is how far it swings to the other side in between.
Tween PunchScale(Transform& target, glm::vec3 punch, float seconds, int vibrations = 1,
                 float elasticity = 1.0f);

/// An empty tween to add steps to.
Tween Sequence(const Referable& target);

/// Starts a wait, after which `action` is called unless the target is gone.
TweenHandle CallAfter(const Referable& target, float seconds, std::function<void()> action,
                      TweenClock clock = TweenClock::Game);

enum class OnSceneUnload { Drop, Stay };

/// The same without a target.
TweenHandle CallAfter(float seconds, std::function<void()> action, TweenClock clock = TweenClock::Game,
                      OnSceneUnload onUnload = OnSceneUnload::Drop);

/// Kills every tween and delayed call of this target, sequences with a step on it included.
void KillAll(const Referable& target);

}  // namespace tween
}  // namespace engine
