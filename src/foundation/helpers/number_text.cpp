#include "foundation/helpers/number_text.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/helpers/string_operation.h"

FormatError::FormatError(std::string_view expected, std::string_view text)
    : std::runtime_error(fmt::format("\"{}\" is not {}", text, expected)) {}

namespace NumberText {

double ParseDouble(std::string_view text) {
    if (const auto number = engine::ParseDouble(text)) return *number;
    throw FormatError("a number", text);
}

std::int64_t ParseInteger(std::string_view text) {
    if (const auto number = engine::ParseInt64(text)) return *number;
    throw FormatError("a whole number", text);
}

double FiniteAmount(double saved, std::string_view key) {
    if (std::isfinite(saved)) return saved;
    engine::log::Error("The amount {} saved under {} is not a number", saved, key);
    return 0.0;
}

std::optional<bool> TryParseBool(std::string_view text) {
    for (const bool flag : {true, false}) {
        if (StringOperation::IsSameStringCaseInsensitive(text, engine::ToText(flag), true)) return flag;
    }
    return std::nullopt;
}

}  // namespace NumberText
