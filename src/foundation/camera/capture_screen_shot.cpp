#include "foundation/camera/capture_screen_shot.h"

#include "engine/render/screen.h"

void CaptureScreenShot::Capture() {
    if (!countHD) countHD.emplace("TROV_SCREEN_CAPTURE_COUNT", 0);
    const int number = countHD->value();
    countHD->SetValue(number + 1);
    engine::CaptureScreen(fileName + std::to_string(number) + ".png");
}

void CaptureScreenShot::OnFrame() {
    if (engine::input::KeyWentDown(key)) Capture();
}
