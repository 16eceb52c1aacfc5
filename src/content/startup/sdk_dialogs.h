#pragma once

#include "engine/scene/object_template.h"

namespace content {

/// The consent pages, for `VantorSDK::GDPRMan`. There is room for three partner links.
engine::ObjectTemplate ConsentTemplate();

/// A closed `VantorSDK::TestABController`, with room for four experiments.
engine::ObjectTemplate ABPanelTemplate();

}  // namespace content
