#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// What the readers and writers of all formats have in common.
namespace DataFiles {

/// No document may have more bytes than this.
inline constexpr std::size_t kSizeLimit = 16 << 20;

/// Throws `FormatError` beyond the limit.
void CheckSize(std::size_t bytes);

/// Throws `std::invalid_argument` for a name that leads out of the folder, or to no file.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

/// Nothing when there is no such file. One that is too large or cannot be read throws.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Throws, and leaves the old file, when the bytes cannot be written or would be too many to read back.
void Write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace DataFiles
