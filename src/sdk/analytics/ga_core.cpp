/*
 * Creates the single `GACore` on the first `Init`, and its constructor begins the initialisation.
 * Callers that come before this has finished wait in `onInit`; later ones are answered at once.
 */
#include "sdk/analytics/ga_core.h"

#include <memory>

#include "engine/core/services.h"
#include "sdk/startup/string_debug.h"
#include "sdk/startup/vantor.h"

namespace VantorSDK {
namespace {

engine::Static<std::unique_ptr<GACore>> instance;

}  // namespace

GACore::GACore() {
    if (Vantor::Ios14_5plusDetected()) {
        engine::Service<engine::AnalyticsService>().RequestTrackingPermission(
            engine::Listener<engine::TrackingAnswer>(this, &GACore::OnTrackingAnswer));
    } else {
        ManualInit();
    }
}

engine::Ref<GACore> GACore::Instance() {
    return instance->get();
}

void GACore::Init(engine::Listener<> onComplete) {
    // The constructor is private, so `std::make_unique` could not reach it.
    if (!*instance) instance->reset(new GACore());
    // Where no tracking question is needed, the constructor has already initialised the service,
    // before a listener could be added. The flag lets that first caller be answered directly.
    if (Instance()->initialized) {
        onComplete();
    } else {
        Instance()->onInit.Add(std::move(onComplete));
    }
}

void GACore::ManualInit() {
    engine::Service<engine::AnalyticsService>().Initialize();
    onInit.Raise();
    initialized = true;
}

void GACore::OnTrackingAnswer(engine::TrackingAnswer answer) {
    // Comes before the switch because the answer only decides what is logged.
    ManualInit();
    switch (answer) {
        case engine::TrackingAnswer::Authorized:
            if (*enableModuleLogs) StringDebug::Log("GA log sent", *LogColorCode);
            break;
        case engine::TrackingAnswer::Denied: engine::log::Error("GA : ATTListenerDenied"); break;
        case engine::TrackingAnswer::NotDetermined:
            engine::log::Error("GA : ATTListenerNotDetermined");
            break;
        case engine::TrackingAnswer::Restricted: engine::log::Warning("GA : ATTListenerRestricted"); break;
    }
}

}  // namespace VantorSDK
