#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

/// Pulses the emission of its renderers: `highColor` as each period begins, `lowColor` in its middle.
class HDRColorBlink final : public engine::Component {
public:
    engine::Refs<engine::MeshRenderer> renderers;
    engine::Color highColor;
    engine::Color lowColor;
    float period = 2.0f;  ///< Game seconds.

protected:
    void OnFrame() override;
};

/// Gives the mesh on its object one of its colours, at random.
class Colorise final : public engine::Component {
public:
    std::vector<engine::Color> color;
    bool colorOnAwake = true;

    /// Does nothing without colours or a mesh.
    void SetColor();

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::MeshRenderer> rend;
};
