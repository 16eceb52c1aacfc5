#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "modules/device/aspect_class.h"

/// Measures the screen for the components that adapt to it, and applies the frame-rate settings.
class DeviceInfoManager : public engine::Component {
public:
    static inline engine::Ref<DeviceInfoManager> Instance;

    bool showFPS = false;
    bool showGameSpeed = false;
    int targetedFramePerSec = 60;
    /// Deletes everything that anything has saved, once for each version of the application.
    bool resetPlayerPrefAtBegining = false;

    // The one for the screen's shape is raised on the first frame.
    engine::BindableEvent<> OnAndroidLowEndDevicesEvent;
    engine::BindableEvent<> OnAndroid10x16DevicesEvent;
    engine::BindableEvent<> OnAndroid09x16DevicesEvent;
    engine::BindableEvent<> OnAndroid10x17DevicesEvent;

    void ReCalculateDeviceInfo();

    bool IsPortraitMode() const { return m_ScreenWidth <= m_ScreenHeight; }
    /// The long side over the short.
    float GetAspectRatioFactor() const { return m_AspectRatioFactor; }
    /// None for a screen that is squarer than 3:2.
    std::optional<AspectClass> GetAspectClass() const;
    /// Short side, long side, of the screen's class. Zero until a screen of some class has been measured; a
    /// later screen of no class leaves it, and the next, as they were.
    glm::vec2 GetAspectRatio() const { return m_AspectRatio; }
    /// How many times larger the screen is than the base resolution of its class.
    float GetUIPositionFactor() const { return m_UIPositionFactor; }
    /// That share of what the main camera shows orthographically, in world units. In landscape it is the
    /// portrait size turned on its side.
    glm::vec3 GetScaledValueForSprite(float t_ScalingFactor) const;

    bool IsDevice_iPhone() const { return false; }
    bool IsDevice_iPad() const { return false; }
    bool IsDevice_iPhoneX() const { return false; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowLine(int row, std::string text) const;

    // In pixels.
    float m_ScreenWidth = 0.0f;
    float m_ScreenHeight = 0.0f;
    glm::vec2 m_AspectRatio{};
    float m_AspectRatioFactor = 1.0f;
    glm::vec2 m_ScreenSizeMultiplier{};  ///< The screen over its class's base resolution.
    float m_UIPositionFactor = 0.0f;
    float deltaTime = 0.0f;  ///< The frame time, smoothed.
};
