#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"

// Painters blend in a float copy of their picture, because bytes would round a light touch away.

/// Row by row from the bottom.
std::vector<engine::Color> ColorsOf(const engine::Texture& texture);

/// Copies one area of `colors`, which has an entry for every pixel, into the texture and uploads it.
void UploadColors(std::span<const engine::Color> colors, engine::Texture& texture, engine::PixelArea area);
void UploadColors(std::span<const engine::Color> colors, engine::Texture& texture);
