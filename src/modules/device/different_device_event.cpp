/*
 * Chooses scene objects and events by the aspect class of the screen. One path switches the
 * variants of its entries and raises their own events, the other raises events from a separate
 * list. Both refresh the stored class before they use it as an index into arrays laid out in the
 * order of the enum.
 */
#include "modules/device/different_device_event.h"

#include <array>

#include "engine/scene/scene_object.h"
#include "modules/device/device_info_manager.h"

void DeviceOptimizedEvent::Raise(AspectClass aspect) const {
    // The class is the index, so this order and that of the array in `Show` must follow
    // `AspectClass`.
    const std::array events = {&OnIPhoneLowEndDevicesEvent, &OnIPadDevicesEvent,
                               &OnIPhoneDevicesEvent,       &OnIPhoneXDevicesEvent,
                               &OnAndroid10x16DevicesEvent, &OnAndroid10x17DevicesEvent};
    events[std::size_t(aspect)]->Raise();
}

void DeviceOptimizedObject::Show(AspectClass aspect) const {
    const std::array variants = {objectWith3x2,    objectWith4x3,   objectWith16x9,
                                 objectWith19_5x9, objectWith16x10, objectWith17x10};
    if (const engine::Ref<engine::SceneObject> chosen = variants[std::size_t(aspect)]) {
        for (const auto& variant : variants) {
            // Classes may share one object, so the chosen one is compared by identity and not
            // switched off.
            if (variant && variant != chosen) variant->SetActive(false);
        }
        chosen->SetActive(true);
        Raise(aspect);
        return;
    }
    Raise(aspect);
    const auto fallback = std::ranges::find_if(variants, [](const auto& variant) { return bool(variant); });
    if (fallback != variants.end()) (*fallback)->SetActive(true);
}

void DifferentDeviceEvent::EnableDeviceObjects() {
    TakeDeviceIndex();
    for (const DeviceOptimizedObject& entry : deviceOptimizedObject) entry.Show(AspectClass(m_DeviceIndex));
}

void DifferentDeviceEvent::InvokeDeviceEvent(int objectIndex) {
    if (objectIndex < 0 || objectIndex >= std::ssize(deviceOptimizedEvent)) return;
    // Unlike `EnableDeviceObjects`, this does not fall back on the class last found.
    if (!DeviceInfoManager::Instance->GetAspectClass()) return;
    TakeDeviceIndex();
    deviceOptimizedEvent[objectIndex].Raise(AspectClass(m_DeviceIndex));
}

void DifferentDeviceEvent::InvokeDeviceEvent() {
    for (int index = 0; index < std::ssize(deviceOptimizedObject); ++index) InvokeDeviceEvent(index);
}

void DifferentDeviceEvent::TakeDeviceIndex() {
    if (const auto aspect = DeviceInfoManager::Instance->GetAspectClass()) m_DeviceIndex = int(*aspect);
}

void DifferentDeviceEvent::OnFirstFrame() {
    if (!DisabledTriggerOnStart) EnableDeviceObjects();
}
