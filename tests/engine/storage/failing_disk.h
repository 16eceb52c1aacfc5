#pragma once

#include <csignal>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace test {

/// While it lives, nothing can be written to a file beyond its first `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : formerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &formerLimit);
        const rlimit limit{room, formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &formerLimit);
        std::signal(SIGXFSZ, formerHandler);
    }

private:
    void (*formerHandler)(int);
    rlimit formerLimit{};
};

/// While it lives, a folder and its files can only be read. Root, whom that would not stop, steps down.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path path) : folder(std::move(path)) {
        SetPermissions(std::filesystem::perms(0555));
        EXPECT_TRUE(!wasRoot || seteuid(kNobody) == 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
        SetPermissions(std::filesystem::perms(0755));
    }

private:
    static constexpr uid_t kNobody = 65534;

    void SetPermissions(std::filesystem::perms permissions) const {
        std::filesystem::permissions(folder, permissions);
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::filesystem::permissions(file, permissions);
        }
    }

    std::filesystem::path folder;
    bool wasRoot = geteuid() == 0;
};

}  // namespace test
