/*
 * Reads whole files, and replaces them through a temporary file beside the target. The order in
 * `WriteFile` carries its guarantee: the bytes are synced before the rename, so that the name
 * never leads to half-written content, and the folder after it, so that the new name lasts.
 * Writes, syncs and renames that succeed are told to the disk watch.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/storage/backend/disk_watch.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // The bytes go as one item, so a partial write counts as failure; an empty item would return 0
    // and is skipped.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // Moves the stream's buffer to the system, as `fsync` covers only what has arrived there.
    if (std::fflush(file.get()) != 0) return false;
    disk::Tell(disk::Change::Write, path);
    if (fsync(fileno(file.get())) != 0) return false;
    disk::Tell(disk::Change::Sync, path);
    return true;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    disk::Tell(disk::Change::Rename, to);
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    // The loop ends on a count of 0 both at the end of the file and on an error; only this tells
    // them apart.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".tmp";
    if (WriteToDisk(temporary, bytes) && Rename(temporary, path)) {
        SyncFolderOf(path);
        return;
    }

    // Saved before `unlink` can overwrite it.
    const int reason = errno;
    unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + path.string());
}

void SyncFolderOf(const std::filesystem::path& path) {
    // A bare file name has no parent and lies in the current folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    if (fsync(descriptor) == 0) disk::Tell(disk::Change::Sync, folder);
    close(descriptor);
}

}  // namespace engine
