#pragma once

#include "engine/scene/component.h"

/// Marks where the track ends. What completes the level is the trigger tagged "Ending".
class FinishLine : public engine::Component {
public:
    static inline engine::Ref<FinishLine> Instance;

protected:
    void OnCreate() override { Instance = this; }
};
