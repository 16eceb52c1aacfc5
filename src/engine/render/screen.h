#pragma once

#include <filesystem>

// What game code may ask of the window. Without one, nothing comes of it.
namespace engine {

/// Saves this frame's picture as a PNG file when it is drawn. A relative path starts in the data folder.
void CaptureScreen(const std::filesystem::path& file);

/// Whether frames wait for the monitor, in a window that was opened with `vsync`. On unless set.
void SetVerticalSync(bool on);

}  // namespace engine
