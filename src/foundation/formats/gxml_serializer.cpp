#include "foundation/formats/gxml_serializer.h"

#include <system_error>

#include "engine/core/application.h"
#include "engine/core/static.h"

namespace GXMLSerializer {
namespace {

engine::Static<std::filesystem::path> storageFolder;

}  // namespace

const std::filesystem::path& subRoot() {
    return *storageFolder;
}

const std::filesystem::path& root() {
    InitializeRootForThreading();
    std::filesystem::create_directories(subRoot());
    return subRoot();
}

void InitializeRootForThreading() {
    if (storageFolder->empty()) *storageFolder = engine::DataFolder() / "SerializedStorage";
}

bool FileExistsInGXMLRoot(std::string_view filename) {
    return std::filesystem::is_regular_file(DataFiles::PathInside(root(), filename));
}

void detail::WriteToFullPath(const std::filesystem::path& path, std::string_view document, bool overwrite) {
    if (!overwrite && std::filesystem::exists(path)) return engine::log::Error("File already exists");
    if (!std::filesystem::is_directory(std::filesystem::absolute(path).parent_path())) {
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "Cannot write " + path.string());
    }
    DataFiles::Write(path, document);
}

}  // namespace GXMLSerializer
