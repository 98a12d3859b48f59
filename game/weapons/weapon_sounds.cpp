/*
 * Passes each sound request to the listener and then to the matching SoundManager call, either a
 * method of its own or a named effect.
 */
#include "game/weapons/weapon_sounds.h"

#include "game/services/sound_manager.h"

namespace WeaponSounds {
void Play(Kind kind) {
    // Has to stay ahead of the null check, or requests would go unheard by the listener in scenes
    // without a SoundManager.
    if (listener) listener(kind);
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    // There is no default case: a Kind added without one here reaches the listener but plays
    // nothing.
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
        case Kind::PlayerHit:
            sound->PlayerHit();
            break;
        case Kind::FireLazor:
            sound->PlayFireLazor();
            break;
        case Kind::StayLazorHit:
            sound->PlayEffect("staylazorhit");
            break;
        case Kind::LoopLazorPlay:
            sound->LoopPlay_lazor();
            break;
        case Kind::LoopLazorStop:
            sound->LoopStop_lazor();
            break;
        case Kind::LoopSawPlay:
            sound->LoopPlay_saw();
            break;
        case Kind::LoopSawStop:
            sound->LoopStop_saw();
            break;
    }
}
}  // namespace WeaponSounds
