#pragma once

#include "engine/engine.h"

namespace test {

/// A canvas with one panel of every widget, along the bottom of the screen.
void BuildWidgetPanel();

/// Every pictogram, shape and kind of button of the interface kit.
engine::EngineSettings InterfaceKitScene();

}  // namespace test
