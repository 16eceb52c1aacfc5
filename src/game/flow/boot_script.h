#pragma once

#include "engine/scene/component.h"

/// Loads the saved level as soon as the service layer is ready.
class BootScript : public engine::Component {
protected:
    void OnFirstFrame() override;

private:
    engine::Routine LoadLevelWhenReady();
};
