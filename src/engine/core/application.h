#pragma once

#include <filesystem>
#include <string>

#include <glm/glm.hpp>

// What the running engine was told about the program and its surroundings.
namespace engine {

/// The logical screen in pixels. It never changes, whatever happens to the window.
glm::vec2 ScreenSize();

/// Where the player's data is kept. It exists.
const std::filesystem::path& DataFolder();
/// Where the files of `assets/` are.
const std::filesystem::path& AssetFolder();

const std::string& ApplicationVersion();

}  // namespace engine
