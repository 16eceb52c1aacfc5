#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace engine {
class MeshRenderer;
}

/// A soft round brush, and the copy of a square texture in whose blue channel it lays paint.
class TexPaint {
public:
    virtual ~TexPaint() = default;

    float brushPressure = 10.0f;                  ///< Paintedness that a texel gains in a second.
    float brushCoreRadius_PixPercentage = 10.0f;  ///< Of the texture's width, to where strength is a half.
    float softeningExtentionRatio = 1.0f;  ///< The share of that radius over which it fades, to either side.
    std::string paintTexName{engine::property::kPaintMap};

    /// Gives the renderer its own material and an unpainted copy of the texture. When the material has no
    /// such texture, it logs an error and returns false.
    bool Init(engine::MeshRenderer& mrend, int matIndex);
    /// One frame of brushing. Reports the paint added inside and outside `validPix`, in texels, and whether
    /// there was any.
    virtual bool Paint(glm::vec2 texCoord, const std::vector<bool>& validPix, float& goodProgress,
                       float& badProgress);
    /// Shows what has been painted.
    void Apply();

    /// Null until `Init`, like the texture.
    const std::shared_ptr<engine::Material>& mat() const { return material; }
    const std::shared_ptr<engine::Texture>& paintData() const { return texture; }
    int paintMatIndex() const { return materialIndex; }
    /// The side of the texture.
    int N() const { return side; }
    /// The brush's outer radius in texels.
    float pixO() const { return outerRadius; }

private:
    float StrengthAt(float squaredDistance) const;

    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture> texture;
    int materialIndex = 0;
    int side = 0;
    float outerRadius = 0.0f;
    float pixI = 0.0f;  ///< Within this many texels the brush has its full strength.
    std::vector<engine::Color> colors;
    std::vector<float> paintedNess;
};
