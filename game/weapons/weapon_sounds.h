#pragma once
// The sounds that weapons and enemy ships ask for, forwarded to the sound manager when there is
// one. A listener sees every request (the sound manager may still drop it).
namespace WeaponSounds {
enum class Kind {
    FireNormal,
    EMP,
    Big,
    Explosion,
    Hit,
    PlayerHit,  ///< the dedicated hit source of a shot striking a ship (refuses to restart while playing)
    // Beam and saw sounds: the laser's flash, the steady beam's hit, and the two looping hums.
    FireLazor,
    StayLazorHit,
    LoopLazorPlay,
    LoopLazorStop,
    LoopSawPlay,
    LoopSawStop,
};
void Play(Kind kind);
/// Called with every request before it is forwarded; null when nobody listens.
inline void (*listener)(Kind) = nullptr;
}  // namespace WeaponSounds
