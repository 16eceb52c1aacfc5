/*
 * Brings the service layer up in stages and opens a gate once its modules are usable. InitialLoad
 * makes the SDK object and starts the ad service, whose initialised event leads to OtherInit; that
 * starts the modules and a polling routine. Modules report through ModuleReadyToUse, which shrinks
 * the waiting list, and when the list is empty WaitForReady opens the gate. The flags and events
 * are static, so callers can register before the SDK object exists.
 */
#include "sdk/startup/vantor.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/services.h"
#include "engine/core/static.h"
#include "engine/core/type_name.h"
#include "engine/scene/object_template.h"
#include "engine/scene/project.h"
#include "engine/scene/scene.h"
#include "engine/services/ad_service.h"
#include "sdk/startup/string_debug.h"
#include "sdk/startup/vantor_splash.h"

namespace VantorSDK {
namespace {

constexpr float kPollInterval = 0.25f;
constexpr float kFullBarTime = 0.5f;

}  // namespace

// The flag is set before the event is raised, so a listener that calls ExecuteWhenVantorReady
// again is answered at once.
void Vantor::OpenGate() {
    *isReady = true;
    onVantorIsReady->Raise();
}

void Vantor::InitialLoad() {
    *hasConsent = true;
    if (!CreateSdkObject()) return;

    // The service may outlive the engine, so the listener is made once and replaces itself.
    static const engine::Listener<> onInitialized(&OnAdServiceInitialized);
    auto& ads = engine::Service<engine::AdService>();
    ads.onInitialized.Remove(onInitialized);
    ads.onInitialized.Add(onInitialized);
    ads.SetVerboseLogging(false);
    ads.Initialize(vantor->maxKey);
}

void Vantor::OtherInit() {
    // A repeated initialised event from the ad service must not start the modules twice.
    if (*initialized) return;
    if (!vantorGo && !CreateSdkObject()) return;

    for (const auto& child : vantor->GetTransform().Children()) {
        for (const auto& module : child->Owner().GetAll<IVantorInitiatable>()) vantor->StartModule(module);
    }
    vantor->StartRoutine(vantor->WaitForReady());
    onInitializationCallback->Raise(*hasConsent);
    *initialized = true;
}

void Vantor::ModuleReadyToUse(IVantorInitiatable& module) {
    // A module that reports twice, or was never started, is no longer or not yet in the list; that
    // is logged and changes nothing.
    if (!vantor || std::erase(vantor->mods, engine::Ref(module)) == 0) {
        engine::log::Error("Ready vantor is not listed!");
    }
}

void Vantor::ExecuteOnInitConfirmed(engine::Listener<bool> callback) {
    if (*initialized) {
        callback(*hasConsent);
    } else {
        onInitializationCallback->Add(std::move(callback));
    }
}

void Vantor::ExecuteWhenVantorReady(engine::Listener<> callback) {
    if (*isReady) {
        callback();
    } else {
        onVantorIsReady->Add(std::move(callback));
    }
}

bool Vantor::CreateSdkObject() {
    const auto* sdkTemplate = engine::FindResource<engine::ObjectTemplate>(kTemplateName);
    if (!sdkTemplate) {
        engine::log::Error("There is no template named {}", kTemplateName);
        return false;
    }
    vantorGo = sdkTemplate->Instantiate();
    engine::KeepAcrossScenes(*vantorGo);
    vantor = vantorGo->Get<Vantor>();
    return true;
}

void Vantor::OnAdServiceInitialized() {
    *hasConsent = true;
    StringDebug::Log("<color=#00ffff>Max Initialized</color>");
    OtherInit();
}

void Vantor::StartModule(engine::Ref<IVantorInitiatable> module) {
    IVantorInitiatable& starting = *module;
    initialCount += 1.0f;
    // Listed before it is started, because a module may report from inside InitializeSuperEarly,
    // as GDPRMan does, and ModuleReadyToUse must find it.
    mods.push_back(module);
    if (disableVantorLogs) starting.ForceDisableLogs();
    try {
        starting.InitializeSuperEarly(*hasConsent, &ModuleReadyToUse);
    } catch (const std::exception& failure) {
        engine::log::Error(failure.what());
        engine::log::Error("A vantor SDK wrapper has failed to initialize properly!: {0}",
                           engine::TypeName(typeid(starting)));
        // A failed module will not report, and left in the list it would keep the gate shut. It
        // stays in initialCount, so it counts as done in the progress.
        std::erase(mods, module);
    }
}

engine::Routine Vantor::WaitForReady() {
    Log("Vantor Created");
    engine::Routine modules = WaitForModules();
    co_await modules;

    if (skipUsingSplashScene) {
        OpenGate();
    } else {
        while (!VantorSplash::Instance) co_await engine::NextFrame();
        // The polling loop ends without showing its last step, so the bar is filled here and stays
        // full for half a second.
        VantorSplash::Instance->SetProgress(1.0f);
        co_await engine::Seconds(kFullBarTime);
        OpenGate();
        // An index of 0 or less loads scene 1.
        if (!skipAutoLoadNextScene) engine::scenes::Load(std::max(autoLoadSceneIndex, 1));
    }
    Log("Vantor Is Ready");
}

engine::Routine Vantor::WaitForModules() {
    // No progress value equals -1, so the first poll is shown even at 0.
    float lastShown = -1.0f;
    // With four modules started and one still waiting, progress is 1 - 1/4 = 0.75.
    while (!mods.empty()) {
        *progress = 1.0f - static_cast<float>(mods.size()) / initialCount;
        if (*progress != lastShown && !disableVantorLogs) ShowProgress();
        lastShown = *progress;
        co_await engine::Seconds(kPollInterval);
    }
}

void Vantor::ShowProgress() const {
    if (VantorSplash::Instance) {
        VantorSplash::Instance->SetProgress(*progress);
    } else {
        Log(engine::Format("Vantor readiness: {0}", *progress));
    }
}

void Vantor::Log(std::string_view text) const {
    if (!disableVantorLogs) StringDebug::Log(text, LogColorCode);
}

}  // namespace VantorSDK
