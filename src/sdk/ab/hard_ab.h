#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/startup/hard_data.h"
#include "sdk/startup/string_debug.h"

namespace VantorSDK {

/// The names of the experiments. This build runs none.
enum class ABtype {};

/// The value of one experiment, saved as text so that a device keeps it. Empty text is no value yet.
class HardAB {
public:
    static inline engine::Static<std::string> logColorCode{[] { return std::string("3a1b13"); }};
    static inline engine::Static<LogLevel> ActiveLogLevel{[] { return LogLevel::Critical; }};

    /// A volatile value takes every offer, and any other only the first.
    HardAB(ABtype type, std::string key, bool isVolatile);

    const std::string& GetKey() const { return key; }

    // These three give 0 or false for text of another kind, with an error in the log. Without a value yet,
    // they save that default.
    void GetValue(int& value);
    void GetValue_float(float& value);
    void GetValue(bool& value);
    void GetValue(std::string& value) const;

    /// If the offer is taken, `onAssigned` hears it as an int.
    void Assign_IfUnassigned(const std::string& offered,
                             const std::function<void(ABtype, int)>& onAssigned = {});
    void ForceSetValue(std::string text) { data.SetValue(std::move(text)); }

    static void Log(LogLevel requiredLevel, std::string_view text);

private:
    template <class T>
    T OrDefault(std::optional<T> parsed, std::string_view miscastFormat);

    ABtype type;
    std::string key;
    std::string data_key;
    HardData<std::string> data;
    bool isVolatile;
};

}  // namespace VantorSDK
