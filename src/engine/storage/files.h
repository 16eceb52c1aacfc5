#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every byte of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes any missing folders and replaces the file in one step, so that a crash leaves the old content or
/// the new, never a mixture. Throws `std::system_error`, with the old content intact, when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
