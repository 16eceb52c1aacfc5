#pragma once

namespace content {

/// Adds the picture behind the title: a vehicle at the origin that tears along +z, with zombies after it.
void AddSplashTableau();

}  // namespace content
