#pragma once

#include <filesystem>

namespace engine::disk {

/// The steps by which the store changes what a disk holds, each told once it has been taken.
enum class Change { Write, Sync, Rename, Remove };

/// Tests watch the steps, to end a run between two of them as a crash or a loss of power would. The watcher
/// may be called from any thread, and is called for the files that SQLite writes only when the test's own
/// file layer tells it of them.
using Watcher = void (*)(Change change, const std::filesystem::path& path);

void Watch(Watcher watcher);
void Tell(Change change, const std::filesystem::path& path);

}  // namespace engine::disk
