#pragma once
// The hangar's named effects; silent when no sound manager runs (tests, a failed start-up).
#include <string_view>

#include "game/services/sound_manager.h"

namespace HangarSound {
inline void Play(std::string_view effect) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(effect);
}
}  // namespace HangarSound
