/*
 * Answers calls by method name in the way of Android's activity, application context and vibrator
 * service. `CurrentActivity` gives a context, whose `getSystemService` makes a vibrator object,
 * whose calls end at the engine's `Vibrator`. A call must match in name and in the number and
 * types of its arguments; otherwise it throws `std::invalid_argument`.
 */
#include "engine/platform/system_objects.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/services.h"
#include "engine/services/vibrator.h"

namespace engine {
namespace {

using Value = SystemObject::Value;

// Never returns, so a `Call` can end with it and needs no value after it.
[[noreturn]] void ThrowUnknown(std::string_view object, std::string_view method) {
    throw std::invalid_argument(
        fmt::format("The {} has no method {} that takes these arguments", object, method));
}

/// The platform's vibrator, which stands for the engine's `Vibrator` when it has one.
class VibratorService final : public SystemObject {
public:
    using SystemObject::Call;

    Value Call(std::string_view method, std::span<const Value> arguments) override {
        // Looked up anew on each call. Without a motor, `hasVibrator` answers false and the other
        // methods accept their arguments but do nothing.
        Vibrator* motor = FindService<Vibrator>();
        if (method == "hasVibrator" && arguments.empty()) return motor != nullptr;
        if (method == "cancel" && arguments.empty()) {
            if (motor) motor->Cancel();
            return {};
        }
        if (method == "vibrate" && arguments.size() == 1 &&
            std::holds_alternative<std::int64_t>(arguments[0])) {
            // The platform's patterns open with a pause, so a single duration gets a pause of zero
            // in front: 200 becomes {0, 200}.
            const Vibrator::Duration pattern[] = {Vibrator::Duration(0),
                                                  Vibrator::Duration(std::get<std::int64_t>(arguments[0]))};
            if (motor) motor->Play(pattern, Vibrator::kNoRepeat);
            return {};
        }
        if (method == "vibrate" && arguments.size() == 2 &&
            std::holds_alternative<std::vector<std::int64_t>>(arguments[0]) &&
            std::holds_alternative<std::int64_t>(arguments[1])) {
            const auto& given = std::get<std::vector<std::int64_t>>(arguments[0]);
            const std::vector<Vibrator::Duration> pattern(given.begin(), given.end());
            if (motor) motor->Play(pattern, static_cast<int>(std::get<std::int64_t>(arguments[1])));
            return {};
        }
        ThrowUnknown("vibrator", method);
    }
};

/// The activity and the application's context alike: each finds the system services by name.
class Context final : public SystemObject {
public:
    using SystemObject::Call;

    explicit Context(std::shared_ptr<SystemObject> application) : application(std::move(application)) {}

    Value Call(std::string_view method, std::span<const Value> arguments) override {
        if (method == "getApplicationContext" && arguments.empty()) {
            // Only the activity holds an application; the application's own context has null here
            // and refuses the call.
            if (application) return application;
            ThrowUnknown("application's context", method);
        }
        if (method == "getSystemService" && arguments.size() == 1 &&
            std::holds_alternative<std::string>(arguments[0])) {
            // The platform answers null for a service that it does not have.
            if (std::get<std::string>(arguments[0]) == "vibrator") return std::make_shared<VibratorService>();
            // A null pointer rather than an empty `Value`: the caller's `std::get` for a
            // `std::shared_ptr<SystemObject>` would throw on any other alternative.
            return std::shared_ptr<SystemObject>();
        }
        ThrowUnknown("context", method);
    }

private:
    std::shared_ptr<SystemObject> application;
};

}  // namespace

std::shared_ptr<SystemObject> CurrentActivity() {
    // Made at the first call and shared by all later ones. The outer context is the activity, the
    // inner one its application.
    static const auto activity = std::make_shared<Context>(std::make_shared<Context>(nullptr));
    return activity;
}

std::string SystemConstant(std::string_view className, std::string_view field) {
    // Must stay the same name that `Context::Call` compares with in `getSystemService`.
    if (className == "android.content.Context" && field == "VIBRATOR_SERVICE") return "vibrator";
    throw std::invalid_argument(fmt::format("The platform has no constant {} of {}", field, className));
}

}  // namespace engine
