#pragma once

#include "engine/core/services.h"
#include "engine/scene/project.h"

namespace content {

/// The whole game: its start hooks, resources, layers and scenes.
engine::Project MakeProject();

/// The outside services that the game needs, in forms that send nothing off the machine.
engine::Services MakeLocalServices();

}  // namespace content
