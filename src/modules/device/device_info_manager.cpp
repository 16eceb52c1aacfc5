/*
 * Measures the screen once on creation, and again on request, and derives from it the shape and
 * scale that other components ask for. Creation also applies the frame-rate settings, the first
 * frame announces the shape through an event, and later frames feed the optional debug readout.
 */
#include "modules/device/device_info_manager.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/debug_text.h"
#include "foundation/helpers/single_instance.h"

namespace {

constexpr std::string_view HAS_RESET_PLAYERPREF = "HAS_RESET_PLAYERPREF_";
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kLinesOnScreen = 50;

void WipeOncePerVersion() {
    // The version is part of the key, so a new version finds no marker and wipes again.
    const std::string marker = std::string(HAS_RESET_PLAYERPREF) + engine::ApplicationVersion();
    if (engine::Prefs().GetInt(marker) != 0) return;
    engine::Prefs().DeleteAll();
    // Written after the wipe, which would otherwise delete the marker too and cause another wipe
    // at the next start.
    engine::Prefs().SetInt(marker, 1);
}

}  // namespace

void DeviceInfoManager::ReCalculateDeviceInfo() {
    const glm::vec2 screen = engine::ScreenSize();
    m_ScreenWidth = screen.x;
    m_ScreenHeight = screen.y;
    m_AspectRatioFactor = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    if (const std::optional<ScreenShape> shape = ScreenShape::Of(m_AspectRatioFactor)) {
        m_AspectRatio = shape->ratio;
        // A 1080 by 1920 screen is 16:9 with a base of 360 by 640, so both multipliers, and the
        // position factor below, are 3.
        m_ScreenSizeMultiplier = screen / shape->baseResolution;
    }
    m_UIPositionFactor = (m_ScreenSizeMultiplier.x + m_ScreenSizeMultiplier.y) * 0.5f;
}

std::optional<AspectClass> DeviceInfoManager::GetAspectClass() const {
    // Worked out afresh from the factor, so it can be none while the stored ratio still holds an
    // earlier class.
    const std::optional<ScreenShape> shape = ScreenShape::Of(m_AspectRatioFactor);
    return shape ? std::optional(shape->aspectClass) : std::nullopt;
}

glm::vec3 DeviceInfoManager::GetScaledValueForSprite(float t_ScalingFactor) const {
    // The orthographic size is half the view's height. In portrait, a size of 5 and a factor of
    // 1.6 give 6.25 by 10 units.
    const float longSide = 2.0f * engine::Camera::Main()->orthographicSize;
    const float shortSide = longSide / m_AspectRatioFactor;
    const glm::vec2 size = IsPortraitMode() ? glm::vec2(shortSide, longSide) : glm::vec2(longSide, shortSide);
    return {size * t_ScalingFactor, 1.0f};
}

void DeviceInfoManager::OnCreate() {
    // Before the instance check: a manager that is about to give way to the lasting one wipes all the same.
    if (resetPlayerPrefAtBegining) WipeOncePerVersion();
    // Like the wipe, these settings are applied even by a manager that then gives way to the
    // lasting one.
    engine::time::SetTargetFrameRate(targetedFramePerSec);
    engine::SetVerticalSync(false);
    BecomeLastingInstance(Instance, *this);
    ReCalculateDeviceInfo();
}

void DeviceInfoManager::OnFirstFrame() {
    // An empty value equals none of the classes, so a screen without one raises no event.
    const std::optional<AspectClass> aspect = GetAspectClass();
    if (aspect == AspectClass::k3x2) OnAndroidLowEndDevicesEvent.Raise();
    if (aspect == AspectClass::k16x10) OnAndroid10x16DevicesEvent.Raise();
    if (aspect == AspectClass::k16x9) OnAndroid09x16DevicesEvent.Raise();
    if (aspect == AspectClass::k17x10) OnAndroid10x17DevicesEvent.Raise();
}

void DeviceInfoManager::OnFrame() {
    // Goes a tenth of the way to the latest frame time, unscaled so that game speed does not
    // distort it. It starts from 0, so steady 20 ms frames read 2 ms, or 500 fps, at first and
    // settle over the following frames.
    deltaTime = engine::Lerp(deltaTime, engine::time::UnscaledDelta(), kFrameTimeSmoothing);
    if (showFPS)
        ShowLine(0, engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, 1.0f / deltaTime));
    if (showGameSpeed) ShowLine(1, engine::ToText(engine::time::Scale()));
}

void DeviceInfoManager::ShowLine(int row, std::string text) const {
    // Whole pixels: a height of 1920 gives rows of 38, so row 1 starts at 38.
    const int size = int(m_ScreenHeight) / kLinesOnScreen;
    engine::ShowDebugText({std::move(text), {0, row * size}, float(size), engine::colors::kGreen});
}
