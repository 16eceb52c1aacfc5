/*
 * Keeps the player's two consent choices in saved values and runs the dialog that changes them.
 * RequestGDPRFlow opens the dialog with OnGDPRFlowResult as its callback; the result is written to
 * the preferences, passed to the ad service and ends the flow. SetFlowActive marks both ends of
 * that flow. The dialog is built on the first call of gdprCanvas and reused afterwards.
 */
#include "sdk/consent/gdpr_man.h"

#include "engine/core/services.h"
#include "engine/services/ad_service.h"
#include "sdk/consent/gdpr_flow_controller.h"
#include "sdk/startup/hard_data.h"

namespace VantorSDK {
namespace {

// The strings are the storage keys, so renaming one loses the choice already saved under it.
struct Choices {
    HardData<bool> analyticsState{"GDPR_ANALYTICS_STATE", false};
    HardData<bool> adsState{"GDPR_ADS_STATE", false};
    HardData<bool> choiceConfirmed{"GDPR_CHOICE_CONFIRMED", false};
    HardData<bool> adjustForgot{"GDPR_ADJUST_FORGOT", false};
};

engine::Static<Choices> saved;
engine::Static<bool> flowActive;
engine::Static<engine::Event<>> flowSwitched;

// The flag changes before the event is raised, so a listener that asks isGDPR_flowActive sees the
// new state.
void SetFlowActive(bool active) {
    *flowActive = active;
    flowSwitched->Raise();
}

}  // namespace

bool GDPRMan::HasAnalyticsPermission() {
    return saved->analyticsState;
}

bool GDPRMan::HasAdPermission() {
    return saved->adsState;
}

bool GDPRMan::isGDPR_flowActive() {
    return *flowActive;
}

engine::Event<>& GDPRMan::onGDPR_FlowEnableDisable() {
    return *flowSwitched;
}

engine::Ref<GDPRFlowController> GDPRMan::gdprCanvas() {
    if (!Instance || !Instance->gdprTemplate) {
        engine::log::Error("There is no consent dialog to show");
        return {};
    }
    engine::Ref<GDPRFlowController>& dialog = Instance->canvas;
    if (!dialog) {
        engine::SceneObject& object = Instance->gdprTemplate.Instantiate();
        engine::KeepAcrossScenes(object);
        dialog = object.Get<GDPRFlowController>();
        dialog->SetName(Instance->gameName);
        dialog->PopulateLinks(Instance->partnerLinks);
        dialog->Disable();
    }
    return dialog;
}

void GDPRMan::RequestGDPRFlow() {
    const auto dialog = gdprCanvas();
    if (!dialog) return;
    dialog->ReturnToFlow(&OnGDPRFlowResult);
    SetFlowActive(true);
}

void GDPRMan::OnGDPRFlowResult(bool analytics, bool ads) {
    saved->choiceConfirmed.SetValue(true);
    saved->analyticsState.SetValue(analytics);
    saved->adsState.SetValue(ads);
    engine::Service<engine::AdService>().SetUserConsent(ads);

    if (Instance) {
        // The slot is emptied before the call, so a later result cannot report a second time.
        if (const auto report = std::exchange(*ReportModuleIsReady, nullptr)) report(*Instance);
        Instance->SetIsReady(true);
    }
    if (const auto dialog = gdprCanvas()) {
        engine::Button& reopen = *dialog->disruptiveButton;
        reopen.Owner().SetActive(IsPermissionPending());
        // The dialog is reused, so without clearing, each result would add one more handler to the
        // button.
        reopen.onClick.Clear();
        reopen.onClick.Add(&RequestGDPRFlow);
    }
    SetFlowActive(false);
}

void GDPRMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
    Instance = this;
    ReportReady(onModuleReadyToUse);
}

}  // namespace VantorSDK
