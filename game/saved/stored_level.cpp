/*
 * Raises a level that is too low for the caller alone; nothing is written to the store here.
 */
#include "game/saved/stored_level.h"

#include "engine/core/log.h"

namespace StoredLevel {
int AtLeast(std::string_view key, int value, int least) {
    if (value >= least) return value;
    LogWarning("Saved '{}' = {} is below its least level {}; it is used as {} and the stored value is kept",
               key, value, least, least);
    return least;
}
}  // namespace StoredLevel
