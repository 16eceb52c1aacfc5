#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "sdk/startup/vantor_module.h"

namespace VantorSDK {

/// The root of the service layer. It starts the ad service, then the modules on its direct children, and
/// opens the readiness gate once all of them have reported. The gate has no timeout.
class Vantor : public engine::Component {
public:
    /// The resource that holds the `engine::ObjectTemplate` of the SDK object.
    static constexpr std::string_view kTemplateName = "VantorSDK";
    static constexpr std::string_view LogColorCode = "00ffff";

    std::string maxKey;  ///< Handed to the ad service.
    /// Silences the root and every module, and holds the splash bar still until all are ready.
    bool disableVantorLogs = false;
    /// Opens the gate as soon as the modules are ready, without a splash and without loading a scene.
    bool skipUsingSplashScene = false;
    bool skipAutoLoadNextScene = false;
    int autoLoadSceneIndex = 1;  ///< The build index loaded when the gate opens; at least 1 is used.

    /// The start hook: makes the SDK object and starts the ad service.
    static void InitialLoad();
    /// Starts the modules, once. It runs when the ad service has initialised.
    static void OtherInit();
    static void ModuleReadyToUse(IVantorInitiatable& module);

    /// Calls back with the consent flag once the modules have been started; at once if they have.
    static void ExecuteOnInitConfirmed(engine::Listener<bool> callback);
    /// Calls back when the gate opens, before any scene is loaded; at once if it is open.
    static void ExecuteWhenVantorReady(engine::Listener<> callback);

    /// The readiness gate.
    static bool IsReady() { return *isReady; }
    static void SetIsReady(bool value) { *isReady = value; }
    /// The share of the modules that were ready when last polled.
    static float Progress() { return *progress; }
    static void SetProgress(float value) { *progress = value; }
    /// Whether the modules have been started.
    static bool Initialized() { return *initialized; }
    static void SetInitialized(bool value) { *initialized = value; }
    static bool HasConsent() { return *hasConsent; }
    static void SetHasConsent(bool value) { *hasConsent = value; }
    /// Whether the operating system must be asked before the player is tracked.
    static bool Ios14_5plusDetected() { return *ios14_5plusDetected; }
    static void SetIos14_5plusDetected(bool value) { *ios14_5plusDetected = value; }

private:
    static bool CreateSdkObject();
    static void OnAdServiceInitialized();
    static void OpenGate();

    void StartModule(engine::Ref<IVantorInitiatable> module);
    engine::Routine WaitForReady();
    engine::Routine WaitForModules();
    void ShowProgress() const;
    void Log(std::string_view text) const;

    static inline engine::Static<bool> isReady;
    static inline engine::Static<float> progress;
    static inline engine::Static<bool> initialized;
    static inline engine::Static<bool> ios14_5plusDetected;
    static inline engine::Static<bool> hasConsent;
    static inline engine::Static<engine::Event<bool>> onInitializationCallback;
    static inline engine::Static<engine::Event<>> onVantorIsReady;
    static inline engine::Ref<engine::SceneObject> vantorGo;  ///< Kept across scenes.
    static inline engine::Ref<Vantor> vantor;

    float initialCount = 0.0f;
    engine::Refs<IVantorInitiatable> mods;  ///< Started, and not yet ready.
};

}  // namespace VantorSDK
