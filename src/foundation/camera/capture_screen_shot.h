#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "foundation/persistence/hard_data.h"

/// Saves a picture of the screen when a key is pressed, under a number that runs on across restarts.
class CaptureScreenShot final : public engine::Component {
public:
    engine::Key key = engine::Key::Insert;
    std::string fileName;  ///< The number and ".png" are appended.

    void Capture();

private:
    void OnFrame() override;

    std::optional<TROV::HardData<int>> countHD;
};
