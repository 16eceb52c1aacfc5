#pragma once

#include <cstdint>

namespace engine {

/// The state behind `engine::time`. It counts in doubles, so that long runs do not drift.
struct TimeKeeper {
    /// Sums of frame times that should meet a moment exactly may miss it by this many seconds.
    static constexpr double kTolerance = 1e-6;

    void BeginFrame(double elapsed);
    /// Moves physics time on by one step if game time has got that far.
    bool BeginPhysicsStep();

    double Now() const { return inPhysicsStep ? physicsTime : gameTime; }

    std::int64_t frame = 0;
    double realTime = 0.0;
    double unscaledTime = 0.0;
    double gameTime = 0.0;
    double physicsTime = 0.0;
    float unscaledDelta = 0.0f;
    float gameDelta = 0.0f;
    bool inPhysicsStep = false;

    float scale = 1.0f;
    float physicsStep = 0.02f;
    int targetFrameRate = 0;
};

}  // namespace engine
