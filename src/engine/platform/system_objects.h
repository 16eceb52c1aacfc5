#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One of the platform's own objects (the activity that the game runs in, the context of the application,
/// a system service), reached by the names that the platform gives its methods, as a phone's objects are
/// through a bridge to its runtime. A desktop has the few objects that the engine's services stand for: a
/// vibrator service that has a motor only when the engine is given a `Vibrator`.
class SystemObject {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, std::string, std::vector<std::int64_t>,
                               std::shared_ptr<SystemObject>>;

    virtual ~SystemObject() = default;

    /// Throws `std::invalid_argument` for a method that the object lacks, or arguments that it does not take.
    virtual Value Call(std::string_view method, std::span<const Value> arguments) = 0;

    template <class Result = std::monostate, class... Arguments>
    Result Call(std::string_view method, Arguments... arguments) {
        const std::array<Value, sizeof...(Arguments)> given{Value(std::move(arguments))...};
        return std::get<Result>(Call(method, std::span<const Value>(given)));
    }
};

/// The activity of the engine's player.
std::shared_ptr<SystemObject> CurrentActivity();
/// A constant of one of the platform's classes, such as "VIBRATOR_SERVICE" of "android.content.Context".
/// Throws `std::invalid_argument` for one that the platform lacks.
std::string SystemConstant(std::string_view className, std::string_view field);

}  // namespace engine
