#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"

namespace texture_painting {

/// How a brush's colour goes onto a texel. The brush's alpha weakens every mode.
class PaintingType {
public:
    virtual ~PaintingType() = default;

    /// `interpolatedDistance` runs from 0 at the centre of the brush to 1 at its corners.
    virtual engine::Color Paint(engine::Color current, engine::Color target, float blendValue,
                                float interpolatedDistance) const = 0;
};

/// Toward the brush's colour.
class BlendPainting final : public PaintingType {
public:
    engine::Color Paint(engine::Color current, engine::Color target, float blendValue, float) const override;
};

/// Toward an even mixture of the two colours.
class CombinePainting final : public PaintingType {
public:
    engine::Color Paint(engine::Color current, engine::Color target, float blendValue, float) const override;
};

/// Toward the brush's colour, by distance from the centre in place of pressure.
class SpreadPainting final : public PaintingType {
public:
    engine::Curve _progresstionSaturation;

    engine::Color Paint(engine::Color current, engine::Color target, float,
                        float interpolatedDistance) const override;
};

}  // namespace texture_painting
