#include "foundation/formats/data_files.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "foundation/helpers/number_text.h"

namespace DataFiles {

void CheckSize(std::size_t bytes) {
    if (bytes > kSizeLimit) throw FormatError(fmt::format("A document of {} bytes is too large", bytes));
}

std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    const bool namesAFile = relative.has_filename() && relative != "." && name.find('\0') == name.npos;
    if (!namesAFile || relative.is_absolute() || *relative.begin() == "..") {
        throw std::invalid_argument(fmt::format("\"{}\" is no file inside {}", name, folder.string()));
    }
    return folder / relative;
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    CheckSize(std::filesystem::file_size(path));
    if (auto bytes = engine::ReadFile(path)) return bytes;
    throw std::runtime_error("Cannot read " + path.string());
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    CheckSize(bytes.size());
    engine::WriteFile(path, bytes);
}

}  // namespace DataFiles
