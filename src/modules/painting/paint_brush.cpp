/*
 * Copies a brush's picture into memory once and answers colour lookups from that copy, either
 * along the whole buffer or by column and row.
 */
#include "modules/painting/paint_brush.h"

#include "engine/core/maths.h"
#include "modules/painting/texels.h"

namespace texture_painting {
namespace {

int EntryAt(float fraction, int count) {
    // The clamp matters at the top end: with 4 entries, 0.5 gives entry 2, and 1.0 would give 4
    // but is held at 3. The count must be at least 1.
    return std::clamp(engine::TruncateToInt(float(count) * fraction), 0, count - 1);
}

}  // namespace

PaintBrush::PaintBrush(std::shared_ptr<engine::Texture> texture)
    : _paintBrushTexture(std::move(texture)),
      _textureWidth(_paintBrushTexture->Width()),
      _textureHeight(_paintBrushTexture->Height()),
      _sizeOfColorBuffer(_textureWidth * _textureHeight),
      _paintBrushColor(ColorsOf(*_paintBrushTexture)) {}

engine::Color PaintBrush::GetColor(float value) const {
    return _paintBrushColor[EntryAt(value, SizeOfColorBuffer())];
}

engine::Color PaintBrush::GetColor(float interpolatedCordinateX, float interpolatedCordinateY) const {
    return _paintBrushColor[EntryAt(interpolatedCordinateX, _textureWidth) +
                            _textureWidth * EntryAt(interpolatedCordinateY, _textureHeight)];
}

}  // namespace texture_painting
