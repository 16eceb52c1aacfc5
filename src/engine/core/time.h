#pragma once

#include <cstdint>

#include "engine/core/clock.h"

/// The running engine's clocks, in seconds since it was made. They stand still within a frame.
namespace engine::time {

/// Game time, which follows the time scale. Inside a physics step, the time of that step.
float Now();
/// Game seconds since the last frame. Inside a physics step, the length of the step.
float Delta();

/// Like game time, but deaf to the time scale. Both count a long stall as one short frame.
float UnscaledNow();
float UnscaledDelta();

/// Wall time, stalls included.
float RealNow();
CalendarTime Calendar();

/// The number of the frame in progress, from 1.
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame. A negative or non-finite scale is refused with an error.
void SetScale(float scale);

/// Game seconds that one physics step simulates; 0.02 unless set.
float PhysicsStep();
/// A step that is not positive and finite is refused with an error; one shorter than 0.1 ms counts as 0.1 ms.
void SetPhysicsStep(float seconds);
/// How far game time has got from the last physics step to the next, in [0, 1].
float PhysicsStepFraction();

/// Frames a second, or 0 for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine::time
