#pragma once

#include "engine/scene/component.h"

/// Swings its object's scale evenly between two sizes.
class Blink : public engine::Component {
public:
    float startScale = 1.0f;
    float endScale = 1.0f;
    float speed = 1.0f;  ///< Scale units a game second.

protected:
    void OnFrame() override;
};

/// Gives an object inside a scaled canvas the size that it would have outside.
class CanvasChildUnscaler : public engine::Component {
protected:
    void OnFirstFrame() override;
};
