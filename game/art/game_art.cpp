/*
 * Gathers the pictures drawn by the art modules and hands them to SpriteLibrary. RegisterAll does
 * this once, before the library is built, while RegisterAgain repeats it without the once-only
 * guards. Both end in RegisterNamed, which handles the modules that return named images.
 */
#include "game/art/game_art.h"

#include <string_view>

#include "engine/render/sprite_library.h"
#include "game/art/art_register.h"
#include "game/art/battle_art.h"
#include "game/art/cue_art.h"
#include "game/art/enemy_art.h"
#include "game/art/hangar_art.h"
#include "game/art/intro_art.h"
#include "game/art/list_art.h"
#include "game/art/results_art.h"
#include "game/art/slot_art.h"
#include "game/art/turret_art.h"
#include "game/art/tutorial_art.h"

namespace GameArt {
namespace {
void RegisterNamed() {
    std::vector<ArtKit::NamedImage> drawn = BattleArt::DrawAll();
    for (ArtKit::NamedImage& art : CueArt::DrawAll()) drawn.push_back(std::move(art));
    for (ArtKit::NamedImage& art : ResultsArt::DrawAll()) drawn.push_back(std::move(art));
    for (ArtKit::NamedImage& art : IntroArt::DrawAll()) drawn.push_back(std::move(art));
    for (ArtKit::NamedImage& art : HangarArt::DrawAll()) drawn.push_back(std::move(art));
    for (ArtKit::NamedImage& art : SlotArt::DrawAll()) drawn.push_back(std::move(art));
    for (ArtKit::NamedImage& art : TutorialArt::DrawAll()) drawn.push_back(std::move(art));
    for (ArtKit::NamedImage& art : ListArt::DrawAll()) drawn.push_back(std::move(art));
    for (ArtKit::NamedImage& art : drawn) {
        const float slice = art.slice;
        const int id = SpriteLibrary::Register(std::move(art.name), std::move(art.image));
        // The border has the same width on all four sides. ResultsArt gives 28 for its button
        // faces, for example; an image with slice 0 gets no border.
        if (slice > 0) SpriteLibrary::SetSliceBorder(id, {slice, slice, slice, slice});
    }
}
}  // namespace

void RegisterAll() {
    static bool done = false;
    // The flag is set only after this check, so a call that finds the library already built
    // registers nothing and leaves a later call free to do the work.
    if (done || SpriteLibrary::IsBuilt()) return;
    done = true;
    EnemyArt::Register();  // includes the 18 flags
    TurretArt::Register();
    RegisterNamed();
}

// Calls the Sprites functions directly, because the two Register functions add their sprites only
// once and would leave a reset library without them.
void RegisterAgain() {
    ArtRegister::Add(EnemyArt::Sprites());
    ArtRegister::Add(TurretArt::Sprites());
    RegisterNamed();
}
}  // namespace GameArt
