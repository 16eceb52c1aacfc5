/*
 * Starts the social service, reports the module ready once the service is up, and can send a run
 * of test events. The two jobs run independently: the routine begun on the first frame polls the
 * service itself, not this module's ready flag.
 */
#include "sdk/analytics/face_book_man.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/services.h"
#include "engine/services/social_service.h"

namespace VantorSDK {
namespace {

constexpr float kPollInterval = 1.0f;
constexpr int kSecondsBetweenTestEvents = 5;

engine::SocialService& Social() {
    return engine::Service<engine::SocialService>();
}

/// Version 1.2.3 gives "v1_2_3".
std::string VersionParameter() {
    std::string name = "v" + engine::ApplicationVersion();
    std::ranges::replace(name, '.', '_');
    return name;
}

}  // namespace

void FaceBookMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
    // Shared by both paths below, so the activation and the ready report follow whether the
    // service was already up or has just been started.
    const engine::Listener<> confirm(this, [this, onModuleReadyToUse] {
        Social().ActivateApp();
        Social().SetDataProcessingOptions({});
        ReportReady(onModuleReadyToUse);
        SetIsReady(true);
    });
    if (Social().IsInitialized()) {
        confirm();
    } else {
        Social().Initialize(confirm);
    }
}

void FaceBookMan::OnFirstFrame() {
    StartRoutine(SendTestEvents());
}

engine::Routine FaceBookMan::SendTestEvents() {
    while (!Social().IsInitialized()) co_await engine::Seconds(kPollInterval);

    for (int i = 0; i < testAnalyticsCount; ++i) {
        // Counted, not measured: a count of 3 sends 0, 5 and 10, and a count of 0 sends nothing.
        const int timePassed = i * kSecondsBetweenTestEvents;
        Social().LogAppEvent("BuildIdentity", static_cast<float>(timePassed),
                             {{VersionParameter(), timePassed}});
        Log("FB log sent");
        co_await engine::Seconds(kSecondsBetweenTestEvents);
    }
}

}  // namespace VantorSDK
