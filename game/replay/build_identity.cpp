/*
 * Turns files into 64-bit hashes written as 16 hex digits, one for the running executable and one
 * for the two tuning files together. Each is worked out on the first call and kept for the life of
 * the process, so a later change on disk goes unseen. A file that cannot be read makes the answer
 * "unknown".
 */
#include "game/replay/build_identity.h"

#include <cinttypes>
#include <cstdio>

#include "engine/core/safe_file.h"
#include "game/config/config_reader.h"
#include "game/config/tuning.h"
#include "game/config/weapon_tuning.h"

namespace {
constexpr uint64_t kOffset = 1469598103934665603ull;

/// FNV-1a over a file's bytes, folded into `h`; false when it cannot be read.
bool HashFile(const std::string& path, uint64_t& h) {
    std::string text;
    if (!ReadRegularFile(path, kMaxConfigFileBytes, text).Ok()) return false;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return true;
}

std::string Hex(uint64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, v);
    return buffer;
}
}  // namespace

namespace BuildIdentity {
const std::string& Build() {
    static const std::string identity = [] {
        uint64_t h = kOffset;
        return HashFile("/proc/self/exe", h) ? Hex(h) : std::string("unknown");
    }();
    return identity;
}

const std::string& Tuning() {
    static const std::string version = [] {
        uint64_t h = kOffset;
        bool ok = HashFile(::Tuning::ShippedPath(), h);
        // The call stands left of && so the second file is folded in even when the first failed.
        // Both share h, so swapping them changes the hash.
        ok = HashFile(WeaponTuning::ShippedPath(), h) && ok;
        return ok ? Hex(h) : std::string("unknown");
    }();
    return version;
}
}  // namespace BuildIdentity
