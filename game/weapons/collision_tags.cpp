/*
 * Builds and parses the slot tags.
 */
#include "game/weapons/collision_tags.h"

namespace Tags {
std::string PlayerMissile(int slot) {
    std::string tag(kPlayerMissilePrefix);
    tag += std::to_string(slot);
    return tag;
}

int PlayerMissileSlot(std::string_view tag) {
    // Exactly one character may follow the prefix, so "PlayerMissile3" gives 3 and
    // "PlayerMissile12" gives -1.
    if (tag.size() != kPlayerMissilePrefix.size() + 1) return -1;
    if (tag.substr(0, kPlayerMissilePrefix.size()) != kPlayerMissilePrefix) return -1;
    char digit = tag.back();
    if (digit < '0' || digit > '7') return -1;
    return digit - '0';
}
}  // namespace Tags
