/*
 * Moves a texel's colour toward a goal by the target's alpha times a strength, which is the blend
 * value or, for SpreadPainting, a curve read at the distance.
 */
#include "modules/painting/painting_type.h"

#include "engine/core/maths.h"

namespace texture_painting {

using engine::Color;

Color BlendPainting::Paint(Color current, Color target, float blendValue, float) const {
    return engine::Lerp(current, target, target.a * blendValue);
}

// At full weight, white over black ends at mid grey.
Color CombinePainting::Paint(Color current, Color target, float blendValue, float) const {
    return engine::Lerp(current, (current + target) * 0.5f, target.a * blendValue);
}

Color SpreadPainting::Paint(Color current, Color target, float, float interpolatedDistance) const {
    return engine::Lerp(current, target, target.a * _progresstionSaturation.At(interpolatedDistance));
}

}  // namespace texture_painting
