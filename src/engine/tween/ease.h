#pragma once

namespace engine {

/// How a change is spread over its time. "In" starts slowly and "Out" ends slowly; "Back" overshoots.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
};

/// The share of the change made when the share `t` of its time has passed: exactly 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
