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

struct State {
    bool isReady = false;
    float progress = 0.0f;
    bool initialized = false;
    bool ios14_5plusDetected = false;
    bool hasConsent = false;
    engine::Event<bool> onInitializationCallback;
    engine::Event<> onVantorIsReady;
};

engine::Static<State> state;

void OpenGate() {
    state->isReady = true;
    state->onVantorIsReady.Raise();
}

}  // namespace

void Vantor::InitialLoad() {
    state->hasConsent = true;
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
    if (state->initialized) return;
    if (!vantor && !CreateSdkObject()) return;

    for (const auto& child : vantor->GetTransform().Children()) {
        for (const auto& module : child->Owner().GetAll<IVantorInitiatable>()) vantor->StartModule(module);
    }
    vantor->StartRoutine(vantor->WaitForReady());
    state->onInitializationCallback.Raise(state->hasConsent);
    state->initialized = true;
}

void Vantor::ModuleReadyToUse(IVantorInitiatable& module) {
    if (!vantor || std::erase(vantor->mods, engine::Ref(module)) == 0) {
        engine::log::Error("Ready vantor is not listed!");
    }
}

void Vantor::ExecuteOnInitConfirmed(engine::Listener<bool> callback) {
    if (state->initialized) {
        callback(state->hasConsent);
    } else {
        state->onInitializationCallback.Add(std::move(callback));
    }
}

void Vantor::ExecuteWhenVantorReady(engine::Listener<> callback) {
    if (state->isReady) {
        callback();
    } else {
        state->onVantorIsReady.Add(std::move(callback));
    }
}

bool Vantor::IsReady() {
    return state->isReady;
}
void Vantor::SetIsReady(bool ready) {
    state->isReady = ready;
}

float Vantor::Progress() {
    return state->progress;
}
void Vantor::SetProgress(float progress) {
    state->progress = progress;
}

bool Vantor::Initialized() {
    return state->initialized;
}
void Vantor::SetInitialized(bool initialized) {
    state->initialized = initialized;
}

bool Vantor::HasConsent() {
    return state->hasConsent;
}
void Vantor::SetHasConsent(bool consent) {
    state->hasConsent = consent;
}

bool Vantor::Ios14_5plusDetected() {
    return state->ios14_5plusDetected;
}
void Vantor::SetIos14_5plusDetected(bool detected) {
    state->ios14_5plusDetected = detected;
}

bool Vantor::CreateSdkObject() {
    const auto* sdkTemplate = engine::FindResource<engine::ObjectTemplate>(kTemplateName);
    if (!sdkTemplate) {
        engine::log::Error("There is no template named {}", kTemplateName);
        return false;
    }
    engine::SceneObject& vantorGo = sdkTemplate->Instantiate();
    engine::KeepAcrossScenes(vantorGo);
    vantor = vantorGo.Get<Vantor>();
    return true;
}

void Vantor::OnAdServiceInitialized() {
    state->hasConsent = true;
    StringDebug::Log("<color=#00ffff>Max Initialized</color>");
    OtherInit();
}

void Vantor::StartModule(engine::Ref<IVantorInitiatable> module) {
    IVantorInitiatable& starting = *module;
    initialCount += 1.0f;
    mods.push_back(module);
    if (disableVantorLogs) starting.ForceDisableLogs();
    try {
        starting.InitializeSuperEarly(state->hasConsent, &ModuleReadyToUse);
    } catch (const std::exception& failure) {
        engine::log::Error(failure.what());
        engine::log::Error("A vantor SDK wrapper has failed to initialize properly!: {0}",
                           engine::TypeName(typeid(starting)));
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
        VantorSplash::Instance->SetProgress(1.0f);
        co_await engine::Seconds(kFullBarTime);
        OpenGate();
        if (!skipAutoLoadNextScene) engine::scenes::Load(std::max(autoLoadSceneIndex, 1));
    }
    Log("Vantor Is Ready");
}

engine::Routine Vantor::WaitForModules() {
    float lastShown = -1.0f;
    while (!mods.empty()) {
        state->progress = 1.0f - static_cast<float>(mods.size()) / initialCount;
        if (state->progress != lastShown && !disableVantorLogs) ShowProgress();
        lastShown = state->progress;
        co_await engine::Seconds(kPollInterval);
    }
}

void Vantor::ShowProgress() const {
    if (VantorSplash::Instance) {
        VantorSplash::Instance->SetProgress(state->progress);
    } else {
        Log(engine::Format("Vantor readiness: {0}", state->progress));
    }
}

void Vantor::Log(std::string_view text) const {
    if (!disableVantorLogs) StringDebug::Log(text, LogColorCode);
}

}  // namespace VantorSDK
