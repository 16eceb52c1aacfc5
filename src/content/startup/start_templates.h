#pragma once

#include "engine/scene/object_template.h"

// The objects that the start hooks make, and that live for the whole run.
namespace content {

engine::ObjectTemplate GameManagerTemplate();
engine::ObjectTemplate SdkTemplate();
engine::ObjectTemplate VirtualCameraContainerTemplate();

}  // namespace content
