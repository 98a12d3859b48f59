#pragma once
// What a replay must match to be replayed faithfully: the executable that runs it and the tuning files
// it reads. Both are content hashes, so a rebuild of the same code matches and any change does not.
#include <string>

namespace BuildIdentity {
/// A hash of this executable's bytes ("unknown" where it cannot be read).
const std::string& Build();
/// A hash of the tuning files (turret economy and weapon tuning) as they are on disk.
const std::string& Tuning();
}  // namespace BuildIdentity
