#pragma once
// A SQLite file layer for tests, over the real one: it counts every call that can fail, can make one call
// (or every call from some point on) fail as a full disk or an I/O error would, and can play a power cut:
// every write not followed by a completed sync is undone, as a disk cache that never reached the platter.
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace FaultVfs {
inline constexpr const char* kName = "ta-fault";

/// Registers the layer (once) and clears its state: no failures, count at 0, nothing tracked.
void Reset();
/// Calls counted since Reset() or since the last SetCount.
int Calls();
/// Call number `n` (1-based, counted from now) fails once.
void FailCall(int n);
/// Call number `n` (1-based, counted from now) and every call after it fail, until Reset().
void FailFrom(int n);
/// Whether any call was made to fail since Reset().
bool Failed();
/// Records, from now on, what each write replaces, so that PowerCut() can undo the unsynced ones.
void TrackUnsynced(bool on);
/// Undoes every write and truncation not followed by a sync of its file, and drops the shared-memory
/// index files (memory does not survive a power cut). Call it only once every connection is closed.
void PowerCut();
}  // namespace FaultVfs
