#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "modules/device/aspect_class.h"

/// An event for each `AspectClass`, in its order.
struct DeviceOptimizedEvent {
    engine::BindableEvent<> OnIPhoneLowEndDevicesEvent;
    engine::BindableEvent<> OnIPadDevicesEvent;
    engine::BindableEvent<> OnIPhoneDevicesEvent;
    engine::BindableEvent<> OnIPhoneXDevicesEvent;
    engine::BindableEvent<> OnAndroid10x16DevicesEvent;
    engine::BindableEvent<> OnAndroid10x17DevicesEvent;

    void Raise(AspectClass aspect) const;
};

/// The same, with a variant of one object for each; all are optional.
struct DeviceOptimizedObject : DeviceOptimizedEvent {
    engine::Ref<engine::SceneObject> objectWith3x2;
    engine::Ref<engine::SceneObject> objectWith4x3;
    engine::Ref<engine::SceneObject> objectWith16x9;
    engine::Ref<engine::SceneObject> objectWith19_5x9;
    engine::Ref<engine::SceneObject> objectWith16x10;
    engine::Ref<engine::SceneObject> objectWith17x10;

    /// Leaves only that variant active and raises its event. If it is missing, the first one there is gets
    /// activated after the event, and the others are left alone.
    void Show(AspectClass aspect) const;
};

/// Picks the variants and events made for the shape of the screen. It needs a `DeviceInfoManager`.
class DifferentDeviceEvent : public engine::Component {
public:
    bool DisabledTriggerOnStart = false;  ///< Otherwise the variants are picked on the first frame.
    std::vector<DeviceOptimizedObject> deviceOptimizedObject;
    std::vector<DeviceOptimizedEvent> deviceOptimizedEvent;

    /// A screen of no class gets the variants of the class last found, or else the 3:2 ones.
    void EnableDeviceObjects();
    /// Raises the event of that entry of `deviceOptimizedEvent`. A screen of no class has none.
    void InvokeDeviceEvent(int objectIndex);
    /// The same for as many entries as `deviceOptimizedObject` has.
    void InvokeDeviceEvent();

protected:
    void OnFirstFrame() override;

private:
    /// Takes the class of the screen, if it has one.
    void TakeDeviceIndex();

    int m_DeviceIndex = 0;  ///< An `AspectClass`.
};
