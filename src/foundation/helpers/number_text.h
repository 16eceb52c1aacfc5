#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A text is not in the form that its reader expects.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
    FormatError(std::string_view expected, std::string_view text);
};

/// The engine's number parsers, for a text that has to be a number: anything else throws `FormatError`.
namespace NumberText {

double ParseDouble(std::string_view text);
std::int64_t ParseInteger(std::string_view text);

/// A saved amount that is not finite reads as 0, after an error naming `key`: it would pass every check of a
/// balance.
double FiniteAmount(double saved, std::string_view key);

/// "true" or "false" in any case, with spaces at will; otherwise nothing.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace NumberText
