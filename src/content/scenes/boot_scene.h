#pragma once

namespace content {

inline constexpr const char* kBootSceneName = "Boot";

/// The splash that the player sees while the services start. It leads on to the saved level.
void BuildBootScene();

}  // namespace content
