#pragma once
// One process at a time per data folder: an advisory lock on DIR/turret-arena.lock, taken at start-up and
// held until the process ends (the system drops it when the process dies, however it dies). Two games on
// one store would each write their own balance over the other's.
#include <string>

namespace DataDirLock {
enum class Result { Held, InUse, Failed };
inline constexpr const char* kFileName = "turret-arena.lock";

/// Takes the lock for this process; `error` says why on InUse or Failed.
Result Acquire(const std::string& dataDir, std::string& error);
/// Lets go of it (tests and tools that finish early).
void Release();
}  // namespace DataDirLock
