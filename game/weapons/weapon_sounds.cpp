#include "game/weapons/weapon_sounds.h"

#include "game/services/sound_manager.h"

namespace WeaponSounds {
void Play(Kind kind) {
    if (listener) listener(kind);
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    switch (kind) {
        case Kind::FireNormal:
            sound->PlayFireNormal();
            break;
        case Kind::EMP:
            sound->EMPPlay();
            break;
        case Kind::Big:
            sound->BigPlay();
            break;
        case Kind::Explosion:
            sound->PlayEffect("explosion");
            break;
        case Kind::Hit:
            sound->PlayEffect("hit");
            break;
    }
}
}  // namespace WeaponSounds
