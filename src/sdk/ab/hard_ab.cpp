/*
 * Stores an experiment's value as text under a key derived from the experiment's name, and parses
 * it anew on each typed read. The int, float and bool getters share OrDefault, which decides what
 * a failed parse returns and whether anything is saved. Assign_IfUnassigned uses empty text as the
 * sign that an offer may still be taken.
 */
#include "sdk/ab/hard_ab.h"

#include "foundation/helpers/number_text.h"

namespace VantorSDK {

// Members are initialised in the order of their declaration, and each of key, data_key and data is
// built from the one before it, so that order must stay. The parameter has been moved from by
// then, hence this->key.
HardAB::HardAB(ABtype type, std::string key, bool isVolatile)
    : type(type),
      key(std::move(key)),
      data_key(engine::Format("AB_KEY_{0}", this->key)),
      data(data_key, ""),
      isVolatile(isVolatile) {}

/// `miscastFormat` takes the key and the default.
template <class T>
T HardAB::OrDefault(std::optional<T> parsed, std::string_view miscastFormat) {
    if (parsed) return *parsed;
    const std::string fallback = engine::ToText(T{});
    // Saving the default makes the text non-empty, so a typed read before the first offer settles
    // a non-volatile value. Text that fails to parse is left as it is and logs an error on each
    // such read.
    if (data.value().empty()) {
        data.SetValue(fallback);
        Log(LogLevel::Critical,
            engine::Format("[AB test] {0} key value was defaulted to {1}", key, fallback));
    } else {
        engine::log::Error(engine::Format(miscastFormat, key, fallback));
    }
    return T{};
}

void HardAB::GetValue(int& value) {
    value = OrDefault(engine::ParseInt(data.value()),
                      "{0} key was miscast as integer! using {1} as result value...");
}

void HardAB::GetValue_float(float& value) {
    value = OrDefault(engine::ParseFloat(data.value()),
                      "{0} key was miscast as float! using {1} as result value...");
}

void HardAB::GetValue(bool& value) {
    value = OrDefault(NumberText::TryParseBool(data.value()),
                      "{0} key was miscast as boolean! using {1} as result value...");
}

void HardAB::GetValue(std::string& value) const {
    value = data.value();
    if (value.empty())
        Log(LogLevel::Important, engine::Format("[AB test] {0} key's value has returned empty string", key));
}

void HardAB::Assign_IfUnassigned(const std::string& offered,
                                 const std::function<void(ABtype, int)>& onAssigned) {
    if (!data.value().empty() && !isVolatile) {
        return Log(LogLevel::All, engine::Format("[AB test] {0} id has retrieved value: {1}", key, offered));
    }
    Log(LogLevel::Important,
        engine::Format("[AB test] {0} key value set: {1} from {2}", key, offered, data.value()));
    data.SetValue(offered);
    int number = 0;
    GetValue(number);
    if (onAssigned) onAssigned(type, number);
}

void HardAB::Log(LogLevel requiredLevel, std::string_view text) {
    if (*ActiveLogLevel >= requiredLevel) StringDebug::Log(text, *logColorCode);
}

}  // namespace VantorSDK
