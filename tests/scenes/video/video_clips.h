#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/texture.h"

namespace test {

/// Writes a video that shows the pictures in turn, round and round, ten to a second.
std::filesystem::path WriteClip(std::filesystem::path file, const std::vector<engine::Texture>& pictures,
                                float seconds);

/// A tiny clip of one colour, in the running engine's data folder.
std::filesystem::path WritePlainClip(float seconds);

}  // namespace test
