#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every byte of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes any missing folders and replaces the file in one step, so that a crash leaves the old content or
/// the new, never a mixture; once it returns, a loss of power keeps the new. Throws `std::system_error`, with
/// the old content intact, when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes the names in the folder that holds `path` (made, renamed or removed) outlast a loss of power. A
/// file system that cannot is no reason to fail: the names are in place all the same.
void SyncFolderOf(const std::filesystem::path& path);

}  // namespace engine
