#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace texture_painting {

/// The picture that a brush stamps, as it was when the brush was made.
class PaintBrush {
public:
    explicit PaintBrush(std::shared_ptr<engine::Texture> texture);

    const std::shared_ptr<engine::Texture>& PaintBrushTexture() const { return _paintBrushTexture; }
    int PaintBrushTextureWidth() const { return _textureWidth; }
    int PaintBrushTextureHeight() const { return _textureHeight; }
    int SizeOfColorBuffer() const { return _sizeOfColorBuffer; }
    const std::vector<engine::Color>& ColorBufferOfPaintBrushTexture() const { return _paintBrushColor; }

    /// The colour this far through the buffer, from 0 to 1.
    engine::Color GetColor(float value) const;
    /// The colour this far along the picture's width and height.
    engine::Color GetColor(float interpolatedCordinateX, float interpolatedCordinateY) const;

private:
    std::shared_ptr<engine::Texture> _paintBrushTexture;
    int _textureWidth;
    int _textureHeight;
    int _sizeOfColorBuffer;
    std::vector<engine::Color> _paintBrushColor;
};

}  // namespace texture_painting
