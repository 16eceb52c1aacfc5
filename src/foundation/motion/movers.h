#pragma once

#include <functional>
#include <memory>

#include "engine/scene/transform.h"

/// What movers and scalers have in common. Nothing advances them but their family's `UpdateAll`, which drops
/// one whose transform is destroyed without completing it.
class TimedMove {
public:
    TimedMove(engine::Transform& transform, glm::vec3 start, glm::vec3 target, float duration,
              std::function<void()> onComplete);
    virtual ~TimedMove() = default;

    bool HasTransform() const { return bool(transform); }

protected:
    /// Moves on by this frame's time, and gives the point reached: exactly the target at the end.
    glm::vec3 Advance(float arcHeight = 0.0f);
    bool HasArrived() const { return progress >= 1.0f; }
    void Complete() const;

    engine::Ref<engine::Transform> transform;

private:
    std::function<void()> onComplete;
    glm::vec3 start;
    glm::vec3 target;
    float progress;
    float speed;  ///< Progress a game second.
};

/// Takes a transform to a position.
///
///     Mover::Start<ArchMoveLinear>(coin, purse, /*height=*/3.0f, /*duration=*/0.5f);
class Mover : public TimedMove {
public:
    template <std::derived_from<Mover> Kind, class... Arguments>
    static std::shared_ptr<Kind> Start(Arguments&&... arguments) {
        auto mover = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        Activate(mover);
        return mover;
    }

    /// Advances every active mover once, oldest first.
    static void UpdateAll();

    /// One step.
    virtual void Dispatch() = 0;
    /// Ends the move where it is and completes it, unless it has ended already.
    void Destroy();

protected:
    using TimedMove::TimedMove;

private:
    static void Activate(std::shared_ptr<Mover> mover);
};

/// Through the world, on an arc that is `height` above the straight line in its middle.
class ArchMoveLinear : public Mover {
public:
    ArchMoveLinear(engine::Transform& transform, glm::vec3 target, float height, float duration,
                   std::function<void()> onComplete = {})
        : Mover(transform, transform.Position(), target, duration, std::move(onComplete)), height(height) {}

    void Dispatch() override;

private:
    float height;
};

class MoveLinear final : public ArchMoveLinear {
public:
    MoveLinear(engine::Transform& transform, glm::vec3 target, float duration,
               std::function<void()> onComplete = {})
        : ArchMoveLinear(transform, target, /*height=*/0.0f, duration, std::move(onComplete)) {}
};

/// On such an arc in the parent's space.
class ArchMoveLocalLinear final : public Mover {
public:
    ArchMoveLocalLinear(engine::Transform& transform, glm::vec3 target, float height, float duration,
                        std::function<void()> onComplete = {})
        : Mover(transform, transform.LocalPosition(), target, duration, std::move(onComplete)),
          height(height) {}

    void Dispatch() override;

private:
    float height;
};

/// Takes a transform to a local scale.
class Scaler final : public TimedMove {
public:
    static void Start(engine::Transform& transform, glm::vec3 target, float duration,
                      std::function<void()> onComplete = {});
    /// Advances every active scaler once, oldest first.
    static void UpdateAll();

private:
    Scaler(engine::Transform& transform, glm::vec3 target, float duration, std::function<void()> onComplete)
        : TimedMove(transform, transform.LocalScale(), target, duration, std::move(onComplete)) {}

    void Scale();
};

namespace ScalerExtension {

inline void Scale(engine::Transform& transform, glm::vec3 target, float duration,
                  std::function<void()> onComplete = {}) {
    Scaler::Start(transform, target, duration, std::move(onComplete));
}
inline void Scale(engine::Transform& transform, float target, float duration,
                  std::function<void()> onComplete = {}) {
    Scale(transform, glm::vec3(target), duration, std::move(onComplete));
}

}  // namespace ScalerExtension
