/*
 * Reaches the vibrator by two routes. The plain buzz goes through the engine's own service, while
 * timed and patterned vibration, cancelling and the check for a motor call Android system objects
 * by method name. Those calls share one set of handles, and an empty vibrator handle turns the
 * request into nothing.
 */
#include "modules/haptics/vibration.h"

#include "engine/core/services.h"
#include "engine/platform/system_objects.h"
#include "engine/services/vibrator.h"

namespace gameplay::Vibration {
namespace {

using engine::SystemObject;

/// Found once, when vibration is first asked for.
struct Handles {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // other two are fetched through it.
    std::shared_ptr<SystemObject> activity = engine::CurrentActivity();
    std::shared_ptr<SystemObject> vibrator =
        activity->Call<std::shared_ptr<SystemObject>>("getSystemService", std::string("vibrator"));
    std::shared_ptr<SystemObject> context =
        activity->Call<std::shared_ptr<SystemObject>>("getApplicationContext");
};

const Handles& Platform() {
    // A function-local static, so the lookup runs at the first call and not at program start.
    static const Handles handles;
    return handles;
}

}  // namespace

bool HasVibrator() {
    const auto service = Platform().context->Call<std::shared_ptr<SystemObject>>(
        "getSystemService", engine::SystemConstant("android.content.Context", "VIBRATOR_SERVICE"));
    return service && service->Call<bool>("hasVibrator");
}

void Vibrate() {
    // The engine's own short buzz, which the platform gives without a duration.
    if (auto* vibrator = engine::FindService<engine::Vibrator>()) vibrator->Buzz();
}

void Vibrate(std::int64_t milliseconds) {
    if (Platform().vibrator) Platform().vibrator->Call("vibrate", milliseconds);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (Platform().vibrator) Platform().vibrator->Call("vibrate", pattern, std::int64_t{repeat});
}

void Cancel() {
    if (Platform().vibrator) Platform().vibrator->Call("cancel");
}

}  // namespace gameplay::Vibration
