#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/object_template.h"
#include "sdk/startup/vantor_module.h"

namespace VantorSDK {

class GDPRFlowController;

/// The module that keeps the player's consent. It reports ready at once and never opens the dialog by itself;
/// `IsReady` tells whether a choice has been made in this run.
class GDPRMan final : public LoggingModule {
public:
    static inline engine::Ref<GDPRMan> Instance;
    /// Whether the law asks for consent where the player is; for the game to set.
    static inline engine::Static<bool> ConsentApplies;
    /// Called with the module at the next result, once.
    static inline engine::Static<ReadyCallback> ReportModuleIsReady;

    engine::ObjectTemplate gdprTemplate;  ///< A `GDPRFlowController`.
    std::string gameName;
    std::vector<std::string> partnerLinks;

    // Saved, and false until the player grants them.
    static bool HasAnalyticsPermission();
    static bool HasAdPermission();
    static bool IsPermissionPending() { return !HasAnalyticsPermission() || !HasAdPermission(); }

    static bool isGDPR_flowActive();
    /// Raised when `isGDPR_flowActive` has been set.
    static engine::Event<>& onGDPR_FlowEnableDisable();

    /// Made, closed, on first use. Empty, after an error in the log, without the module or its template.
    static engine::Ref<GDPRFlowController> gdprCanvas();
    /// Opens the dialog at its options.
    static void RequestGDPRFlow();
    /// Saves the choices and tells the ad service. While one is off, a button offers the dialog again.
    static void OnGDPRFlowResult(bool analytics, bool ads);

    void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
    std::string_view LogColorCode() const override { return "440088"; }

private:
    engine::Ref<GDPRFlowController> canvas;
};

}  // namespace VantorSDK
