#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// Makes the interface element on its object a touch area.
class TriggerAreaDetector : public engine::Component,
                            public engine::PointerExitHandler,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::PointerEnterHandler {
public:
    /// Whether the press began on any touch area, or has slid onto one. Creating or disabling a detector
    /// clears it.
    static bool pressedOn();

    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
};
