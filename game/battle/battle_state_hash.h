#pragma once
// A fingerprint of the running battle: every ship's position and hit points, bit for bit. Two runs
// with the same seed and input must give the same value; a development aid for checking that.
#include <cstdint>
#include <optional>

/// Empty when no battle is running.
std::optional<uint64_t> BattleStateHash();
