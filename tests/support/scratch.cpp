#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {
#ifdef TA_TEST_SCRATCH_PARENT
fs::path ScratchParent() {
    return TA_TEST_SCRATCH_PARENT;
}
#else
fs::path ScratchParent() {
    return fs::temp_directory_path() / "ta-test-scratch";
}
#endif

// Roots are named "<binary>-<pid>"; one whose process is gone was left by a crash or a kill.
void RemoveAbandonedRoots(const fs::path& parent, const std::string& binary) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(binary + "-")) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + binary.size() + 1, &end, 10);
        if (pid <= 0 || *end != '\0' || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
}

pid_t gOwner = 0;
}  // namespace

const fs::path& ScratchRoot() {
    // Never destroyed: the exit handler that removes the folder runs after static destructors would have.
    static const fs::path* root = [] {
        const std::string binary = program_invocation_short_name;
        const fs::path parent = ScratchParent();
        std::error_code ec;
        fs::create_directories(parent, ec);
        RemoveAbandonedRoots(parent, binary);
        auto* path = new fs::path(parent / (binary + "-" + std::to_string(::getpid())));
        fs::remove_all(*path, ec);
        if (!fs::create_directories(*path, ec)) ADD_FAILURE() << "cannot create the scratch root " << *path;
        gOwner = ::getpid();
        // A forked child that exits normally must not take its parent's files with it.
        std::atexit([] {
            std::error_code ignored;
            if (::getpid() == gOwner) fs::remove_all(*root, ignored);
        });
        return path;
    }();
    return *root;
}

fs::path ScratchDir(const std::string& name) {
    const fs::path dir = ScratchRoot() / name;
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!fs::create_directories(dir, ec)) ADD_FAILURE() << "cannot create " << dir << ": " << ec.message();
    return dir;
}
