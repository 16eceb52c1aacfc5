/*
 * Moves and scales transforms over time, through two lists that share ownership of their members.
 * Each pass of `UpdateAll` advances a member's progress, writes the result to its transform and,
 * at the end, completes it and takes it off its list.
 */
#include "foundation/motion/movers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"

namespace {

template <class Member>
using Family = std::vector<std::shared_ptr<Member>>;

engine::Static<Family<Mover>> activeMovers;
engine::Static<Family<Scaler>> activeScalers;

/// Gives the member back, so that the caller can keep it alive; null if it had left already.
template <class Member>
std::shared_ptr<Member> Leave(Family<Member>& family, const Member* member) {
    const auto found = std::ranges::find(family, member, [](const auto& held) { return held.get(); });
    if (found == family.end()) return nullptr;
    std::shared_ptr<Member> leaving = *found;
    family.erase(found);
    return leaving;
}

template <class Member>
void StepAll(Family<Member>& family, void (Member::*step)()) {
    // A callback may start or end members during the pass, so the loop walks a copy, which also
    // keeps them alive. New ones wait for the next pass.
    for (const Family<Member> snapshot = family; const auto& member : snapshot) {
        if (!member->HasTransform()) Leave(family, member.get());
        // A member that left earlier in this pass is still in the copy, and must not step.
        if (std::ranges::find(family, member) != family.end()) (*member.*step)();
    }
}

}  // namespace

// A duration of 0 or less starts at progress 1, which avoids the division and arrives at the first
// step.
TimedMove::TimedMove(engine::Transform& transform, glm::vec3 start, glm::vec3 target, float duration,
                     std::function<void()> onComplete)
    : transform(transform),
      onComplete(std::move(onComplete)),
      start(start),
      target(target),
      progress(duration > 0.0f ? 0.0f : 1.0f),
      speed(duration > 0.0f ? 1.0f / duration : 0.0f) {}

glm::vec3 TimedMove::Advance(float arcHeight) {
    progress += engine::time::Delta() * speed;
    // Progress can overshoot, say from 0.9 to 1.1, where the sine below would turn negative.
    if (HasArrived()) return target;
    return engine::Lerp(start, target, progress) +
           engine::kUp * (arcHeight * std::sin(engine::kPi * progress));
}

void TimedMove::Complete() const {
    if (onComplete) engine::log::Guard("End of a move", onComplete);
}

void Mover::UpdateAll() {
    StepAll(*activeMovers, &Mover::Dispatch);
}

void Mover::Destroy() {
    // `self` keeps the mover alive through its callback. Having left already, it cannot be
    // completed again from there.
    if (const auto self = Leave(*activeMovers, this)) Complete();
}

void Mover::Activate(std::shared_ptr<Mover> mover) {
    activeMovers->push_back(std::move(mover));
}

void ArchMoveLinear::Dispatch() {
    transform->SetPosition(Advance(height));
    if (HasArrived()) Destroy();
}

void ArchMoveLocalLinear::Dispatch() {
    transform->SetLocalPosition(Advance(height));
    if (HasArrived()) Destroy();
}

void Scaler::Start(engine::Transform& transform, glm::vec3 target, float duration,
                   std::function<void()> onComplete) {
    // The constructor is private, so `make_shared` is given a temporary to move from.
    activeScalers->push_back(
        std::make_shared<Scaler>(Scaler(transform, target, duration, std::move(onComplete))));
}

void Scaler::UpdateAll() {
    StepAll(*activeScalers, &Scaler::Scale);
}

void Scaler::Scale() {
    transform->SetLocalScale(Advance());
    if (!HasArrived()) return;
    Complete();
    // The copy in `StepAll` still holds this scaler here.
    Leave(*activeScalers, this);
}
