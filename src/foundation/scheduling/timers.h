#pragma once

#include <algorithm>

#include "engine/core/maths.h"
#include "engine/core/time.h"

/// Measures a span of seconds on one of the engine's clocks.
template <float (*Now)()>
struct SpanTimer {
    float span;
    float stime;  ///< When it started. One far in the past makes a timer that has already run out.

    SpanTimer(float span, float stime) : span(span), stime(stime) {}

    void Reset() { stime = Now(); }
    /// Not clamped.
    float Progress() const { return (Now() - stime) / span; }
    bool IsTimeOut() const { return Progress() >= 1.0f; }
    /// Negative once it has run out.
    float TimeLeft() const { return span - (Now() - stime); }
    int CountDownTime() const { return std::max(engine::RoundToInt(TimeLeft()), 0); }
};

using QTimer = SpanTimer<engine::time::Now>;
using QRealTimer = SpanTimer<engine::time::RealNow>;
