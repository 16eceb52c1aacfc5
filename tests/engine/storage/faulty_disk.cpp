/*
 * Puts a layer named "faulty" between SQLite and its "unix" file system, forwarding calls and
 * counting the writes, truncations, syncs and deletions that succeed. Before a write or
 * truncation, the bytes it will replace are recorded in `unsynced`; a successful sync drops that
 * file's record. Changes that the store makes itself arrive through the disk watch and share the
 * same counter. When the counter reaches the chosen step, the process ends, after writing the
 * records back if power is to be lost. This state is global, so databases must be opened while a
 * `FaultyDisk` lives, and one may live at a time.
 */
#include "engine/storage/faulty_disk.h"

#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/storage/backend/disk_watch.h"

namespace test {
namespace {

/// What a file held before the writes that have not been synced: a loss of power puts it back.
struct Unsynced {
    std::int64_t syncedSize = 0;
    std::vector<std::pair<std::int64_t, std::string>> formerBytes;  ///< In the order of the writes.
};

std::mutex guard;  // Held across each write and its record, so that power is never lost between them.
std::map<std::string, Unsynced> unsynced;
std::atomic<std::int64_t> steps{0};
// Zero means no end is chosen: the counter is raised before it is compared, so the first step
// compares as 1.
std::atomic<std::int64_t> endingStep{0};
std::atomic<bool> losesPower{false};

// Undoes the writes from newest to oldest, so that where they overlap the oldest bytes win. If "A"
// became "B" and then "C", the records are "A", "B"; writing back "B" and then "A" leaves "A". The
// caller holds `guard`.
void LosePower() {
    for (const auto& [path, file] : unsynced) {
        const int descriptor = open(path.c_str(), O_WRONLY);
        if (descriptor < 0) continue;
        for (auto write = file.formerBytes.rbegin(); write != file.formerBytes.rend(); ++write) {
            if (pwrite(descriptor, write->second.data(), write->second.size(), write->first) < 0) _exit(1);
        }
        // The size comes last because undoing can lengthen the file again. With 100 bytes synced,
        // 50 appended and those 50 rewritten, the second record restores 50 bytes at offset 100,
        // and this cuts them off.
        if (ftruncate(descriptor, file.syncedSize) != 0) _exit(1);
        close(descriptor);
    }
}

/// Counts a step that has been taken, and ends the process if it was the chosen one. Called with `guard`
/// held.
void Took() {
    if (++steps != endingStep) return;
    if (losesPower) LosePower();
    _exit(FaultyDisk::kEnded);
}

// Receives the store's own changes. They are counted but not recorded, so a loss of power does not
// undo them.
void TookStep(engine::disk::Change, const std::filesystem::path&) {
    const std::scoped_lock lock(guard);
    Took();
}

// SQLite sees just the `base` at the front, which must stay the first member for the casts to
// hold. The real file's own structure lies directly behind this one, in the same block of memory.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    std::string path;
};

sqlite3_vfs* Real();

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
    const int result = RealOf(file)->pMethods->xClose(RealOf(file));
    // SQLite owns the raw memory, so the string built in `Open` has to be destroyed by hand. The
    // record in `unsynced` stays, since closing a file does not sync it.
    reinterpret_cast<File*>(file)->path.~basic_string();
    return result;
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return RealOf(file)->pMethods->xRead(RealOf(file), bytes, count, offset);
}

/// Keeps what the range held, and the size at the last sync, for a loss of power to put back.
void Remember(sqlite3_file* file, std::int64_t offset, std::int64_t count) {
    sqlite3_file* real = RealOf(file);
    sqlite3_int64 size = 0;
    real->pMethods->xFileSize(real, &size);
    auto [entry, isNew] = unsynced.try_emplace(reinterpret_cast<File*>(file)->path);
    // The size is taken just at the first change since a sync; later ones would see a size that is
    // itself unsynced.
    if (isNew || entry->second.formerBytes.empty()) entry->second.syncedSize = size;
    // Only bytes that exist can be kept. In a file of 100 bytes, a write of 50 at offset 80 keeps
    // 20, and one at offset 120 keeps none.
    const std::int64_t kept = std::max<std::int64_t>(0, std::min<std::int64_t>(count, size - offset));
    std::string former(static_cast<std::size_t>(kept), '\0');
    if (kept > 0) real->pMethods->xRead(real, former.data(), static_cast<int>(kept), offset);
    entry->second.formerBytes.emplace_back(offset, std::move(former));
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    const std::scoped_lock lock(guard);
    // This has to come before the write, which destroys the bytes to be kept.
    Remember(file, offset, count);
    const int result = RealOf(file)->pMethods->xWrite(RealOf(file), bytes, count, offset);
    if (result == SQLITE_OK) Took();
    return result;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    const std::scoped_lock lock(guard);
    // The huge count stands for everything up to the end, as `Remember` clips it: cutting 100
    // bytes to 60 keeps the last 40.
    Remember(file, size, std::numeric_limits<int>::max());
    const int result = RealOf(file)->pMethods->xTruncate(RealOf(file), size);
    if (result == SQLITE_OK) Took();
    return result;
}

int Sync(sqlite3_file* file, int flags) {
    const std::scoped_lock lock(guard);
    const int result = RealOf(file)->pMethods->xSync(RealOf(file), flags);
    if (result != SQLITE_OK) return result;
    // Dropped before the step is counted, so a loss of power right after this sync keeps what it
    // synced. A failed sync returns earlier and leaves the record in place.
    unsynced.erase(reinterpret_cast<File*>(file)->path);
    Took();
    return result;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealOf(file)->pMethods->xFileSize(RealOf(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return RealOf(file)->pMethods->xLock(RealOf(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return RealOf(file)->pMethods->xUnlock(RealOf(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), isReserved);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return RealOf(file)->pMethods->xSectorSize(RealOf(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file));
}
// Shared memory is passed straight through, so changes to it count as no step.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    RealOf(file)->pMethods->xShmBarrier(RealOf(file));
}
int ShmUnmap(sqlite3_file* file, int deleting) {
    return RealOf(file)->pMethods->xShmUnmap(RealOf(file), deleting);
}
// A null pointer with `SQLITE_OK` tells SQLite that the range is not mapped, and it falls back to
// `xRead`.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** bytes) {
    *bytes = nullptr;  // Reads go through Read, which the layer sees.
    (void)file, (void)offset, (void)count;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// The entries go by position. Version 3 is what makes SQLite look at the last two, `Fetch` and
// `Unfetch`.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(opened);
    // SQLite calls `xClose` after a failed open only if the methods are set, so they stay null
    // until there is something to close.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int result = Real()->xOpen(Real(), name, file->real, flags, outFlags);
    // Tests the methods and not the result: a real file that failed to open may still need
    // closing, and `Close` then needs the path to exist.
    if (file->real->pMethods) {
        new (&file->path) std::string(name ? name : "");
        file->base.pMethods = &kMethods;
    }
    (void)vfs;
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    const std::scoped_lock lock(guard);
    const int result = Real()->xDelete(Real(), name, syncFolder);
    if (result == SQLITE_OK) {
        // Old bytes must not be put back into a later file of the same name. The deletion itself
        // is not undone by a loss of power.
        unsynced.erase(name);
        Took();
    }
    return result;
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return Real()->xAccess(Real(), name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Real()->xFullPathname(Real(), name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return Real()->xDlOpen(Real(), name);
}
void DlError(sqlite3_vfs*, int size, char* message) {
    Real()->xDlError(Real(), size, message);
}
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return Real()->xDlSym(Real(), library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) {
    Real()->xDlClose(Real(), library);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return Real()->xRandomness(Real(), size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return Real()->xSleep(Real(), microseconds);
}
int CurrentTime(sqlite3_vfs*, double* time) {
    return Real()->xCurrentTime(Real(), time);
}
int GetLastError(sqlite3_vfs*, int size, char* message) {
    return Real()->xGetLastError ? Real()->xGetLastError(Real(), size, message) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* time) {
    return Real()->xCurrentTimeInt64(Real(), time);
}

// Looks the file system up by name, because the default one is this layer while it is registered,
// and calls would then lead back here.
sqlite3_vfs* Real() {
    static sqlite3_vfs* const real = sqlite3_vfs_find("unix");
    return real;
}

// Not const, since SQLite links registered file systems through it. The two zeros, for the file
// size and the longest path, are filled in by the constructor before it registers the layer.
sqlite3_vfs layer = {
    2,
    0,
    0,
    nullptr,
    "faulty",
    nullptr,
    Open,
    Delete,
    Access,
    FullPathname,
    DlOpen,
    DlError,
    DlSym,
    DlClose,
    Randomness,
    Sleep,
    CurrentTime,
    GetLastError,
    CurrentTimeInt64,
};

}  // namespace

FaultyDisk::FaultyDisk() {
    // SQLite allocates this much for each file: room for `File` and, behind it, for the real
    // structure that `Open` places there.
    layer.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
    layer.mxPathname = Real()->mxPathname;
    sqlite3_vfs_register(&layer, /*makeDflt=*/1);
    engine::disk::Watch(TookStep);
}

FaultyDisk::~FaultyDisk() {
    engine::disk::Watch(nullptr);
    sqlite3_vfs_unregister(&layer);
    sqlite3_vfs_register(Real(), /*makeDflt=*/1);
    const std::scoped_lock lock(guard);
    // The state outlives the object, so it is reset for the next one to count from 1 again.
    unsynced.clear();
    steps = 0;
    endingStep = 0;
}

void FaultyDisk::EndAfter(std::int64_t step, bool losingPower) {
    // Set before the step, so that a thread which reaches the chosen step already sees the right
    // way to end. A step number that has already been passed is not reached again.
    losesPower = losingPower;
    endingStep = step;
}

std::int64_t FaultyDisk::Steps() const {
    return steps;
}

}  // namespace test
