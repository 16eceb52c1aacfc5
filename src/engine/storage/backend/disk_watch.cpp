/*
 * Keeps one watcher for the whole process; `Tell` loads it once, so the pointer it tests is the
 * one it calls.
 */
#include "engine/storage/backend/disk_watch.h"

#include <atomic>

namespace engine::disk {
namespace {

std::atomic<Watcher> watching{nullptr};

}  // namespace

void Watch(Watcher watcher) {
    watching = watcher;
}

void Tell(Change change, const std::filesystem::path& path) {
    if (const Watcher watcher = watching) watcher(change, path);
}

}  // namespace engine::disk
