// A battle-sized frame (2,000 sprites and 30 labels) through the batched renderer, against the
// naive path of one SDL_RenderCopy per sprite: from a texture of its own (PerSpriteCopy), and from
// one texture per shape shared by every sprite of that shape (PerSpriteCopyShared: the fair baseline,
// as a renderer without an atlas would load each picture once). Counters: draw calls per frame.
// Runs on SDL's dummy video driver (software renderer) by default; under a virtual X display, set
// SDL_VIDEODRIVER=x11 to measure the opengl renderer too.
//   Stage5BattleFrame/software[/cues-off|/cues-all-on]: the real stage-5 battle scene (an armed player,
//   mid-battle, HUD
//     and all) at 1080 x 1920 with SDL's software renderer, drawn both ways in the same run: every
//     quad as triangles (`triangles_ms`) and large axis-aligned quads as rectangle copies
//     (`rects_ms`); `speedup` is their ratio. The battle's reading aids (damage numbers, hit vignette,
//     reach brackets, weapon-kind marks, lines of fire, edge markers, the reach hint) as the frame has
//     them, all off, or all on at once.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/art/game_art.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/hit_vignette.h"
#include "game/weapons/hit_event.h"
#include "tests/support/seeded_battle.h"

namespace {
constexpr int kSprites = 2000;
constexpr int kLabels = 30;
// BuildScene deals these out in order, i % 8, and PerSpriteCopyFrom relies on the same order to
// find a shared texture.
const char* const kShapes[] = {"circle",  "ring",    "soft_circle", "triangle",
                               "hexagon", "diamond", "star",        "white"};

// Owns a hidden window and a renderer of exactly the named driver. If the window or the driver is
// not to be had, renderer stays null, and the benchmarks must check it before drawing.
struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    explicit Display(const char* driver) {
        window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
        // SDL_CreateRenderer takes the driver's index, so the list is searched by name; letting
        // SDL choose could measure another back end under this name.
        for (int i = 0; window && i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == driver)
                renderer = SDL_CreateRenderer(window, i, 0);
        }
    }
    ~Display() {
        // The renderer goes before the window it draws to.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// The same scene for both paths: a camera, sprites scattered over the arena, labels above some.
std::vector<SpriteRenderer*> BuildScene(std::vector<Label*>& labels) {
    // The world and the render list are shared by the whole process, so whatever an earlier run
    // left is cleared first. The fixed seed then gives each run the same scene.
    World::Reset();
    RenderList::Clear();
    Random::Seed(7);
    // Half the view's height: 32 world units fit the 960 pixel window, 30 pixels to a unit.
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 16;
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        GameObject* o = GameObject::Create("s");
        o->transform.localPosition = {Random::Range(-9.0f, 9.0f), Random::Range(-16.0f, 16.0f)};
        o->transform.SetLocalRotation(Random::Range(0.0f, 360.0f));
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(kShapes[i % 8]);
        r->size = {0.6f, 0.6f};
        r->color = Color(Random::Value(), Random::Value(), 1);
        r->sortingOrder = i % 3;
        sprites.push_back(r);
    }
    for (int i = 0; i < kLabels; ++i) {
        GameObject* o = GameObject::Create("name");
        o->transform.localPosition = {Random::Range(-8.0f, 8.0f), Random::Range(-15.0f, 15.0f)};
        auto* label = o->AddComponent<Label>();
        // Each label has its own text, "Pilot 0" to "Pilot 29", so no two can share one rendered
        // image.
        label->text = "Pilot " + std::to_string(i);
        label->fontSize = 0.5f;
        RenderList::Add(label);
        labels.push_back(label);
    }
    return sprites;
}

// Times whole frames, drawing and present together, through SdlRenderer. It is declared after
// display and so is destroyed first, while the SDL renderer it uses still exists.
void Batched(benchmark::State& state, const char* driver) {
    Display display(driver);
    if (!display.renderer) {
        state.SkipWithError("renderer not available");
        return;
    }
    std::vector<Label*> labels;
    BuildScene(labels);
    SdlRenderer renderer(display.renderer, {});
    for (auto _ : state) {
        renderer.Render();
        SDL_RenderPresent(display.renderer);
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["text_rebuilds"] = renderer.text().rebuildCount();
    // BuildScene added the labels to the list by hand, so they are taken out by hand while the
    // objects still exist, before World::Reset.
    for (Label* l : labels) RenderList::Remove(l);
    World::Reset();
}

// Draws the scene with one SDL copy per sprite and per label. The textures are made before the
// timed loop, so their upload is not in the figures. Sprites are drawn in the order of creation;
// sortingOrder is not looked at.
void PerSpriteCopyFrom(benchmark::State& state, const char* driver, bool shared) {
    Display display(driver);
    if (!display.renderer) {
        state.SkipWithError("renderer not available");
        return;
    }
    std::vector<Label*> labels;
    std::vector<SpriteRenderer*> sprites = BuildScene(labels);
    // Every sprite its own texture, or one texture per shape shared by its sprites.
    const SpriteAtlas& atlas = SpriteLibrary::Atlas();
    std::vector<SDL_Texture*> textures;
    for (SpriteRenderer* r : sprites) {
        // The first eight sprites carry the eight shapes in order, so eight textures are enough
        // and the rest of the sprites add none.
        if (shared && textures.size() == std::size(kShapes)) break;
        const SpriteInfo& info = atlas.Info(r->sprite);
        const PixelImage& page = atlas.Page(info.page);
        SDL_Texture* t = SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           info.rect.width, info.rect.height);
        // Points at the sprite's first pixel inside the atlas page. With a page 100 pixels wide
        // and a rect at x 2, y 1, that is (100 + 2) * 4 = byte 408. The pitch is the page's, not
        // the sprite's, so each row steps over the neighbouring sprites.
        SDL_UpdateTexture(t, nullptr, page.Data().data() + (info.rect.y * page.Width() + info.rect.x) * 4,
                          page.Pitch());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    TextCache text(display.renderer, {});
    int calls = 0;
    const Camera& camera = *Camera::main;
    for (auto _ : state) {
        // Reset each frame, so the counter reports a single frame: 2,000 sprites and 30 labels
        // make 2,030 calls.
        calls = 0;
        SDL_SetRenderDrawColor(display.renderer, 11, 16, 32, 255);
        SDL_RenderClear(display.renderer);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const SpriteRenderer& r = *sprites[i];
            const Vector2 centre = camera.WorldToScreenPoint(r.transform().position());
            // 960 / 32 is the 30 pixels per world unit of this camera, so a 0.6 sprite is 18
            // pixels wide.
            const float w = r.size.x * 960 / 32, h = r.size.y * 960 / 32;
            // The screen point counts y from the bottom and SDL from the top, hence 960 - y; half
            // the size is taken off because SDL wants the top left corner.
            const SDL_FRect dst{centre.x - w / 2, 960 - centre.y - h / 2, w, h};
            // Shared, sprite 10 uses texture 2; otherwise each sprite uses the one at its own
            // index.
            SDL_Texture* texture = textures[shared ? i % std::size(kShapes) : i];
            // The colour belongs to the texture, not to the copy, so with shared textures it must
            // be set again before each sprite or the previous sprite's tint would stay.
            SDL_SetTextureColorMod(texture, static_cast<uint8_t>(r.color.r * 255),
                                   static_cast<uint8_t>(r.color.g * 255),
                                   static_cast<uint8_t>(r.color.b * 255));
            // SDL turns clockwise for positive angles, with y pointing down, so the scene's angle
            // is negated.
            SDL_RenderCopyExF(display.renderer, texture, nullptr, &dst, -r.transform().rotation(), nullptr,
                              SDL_FLIP_NONE);
            ++calls;
        }
        for (Label* l : labels) {
            const TextImage image = text.Prepare(*l, 15);
            const Vector2 at = camera.WorldToScreenPoint(l->transform().position());
            const SDL_FRect dst{at.x - image.width / 2.0f, 960 - at.y - image.height / 2.0f,
                                static_cast<float>(image.width), static_cast<float>(image.height)};
            SDL_RenderCopyF(display.renderer, text.Texture(image.texture), nullptr, &dst);
            ++calls;
        }
        SDL_RenderPresent(display.renderer);
    }
    state.counters["draw_calls"] = calls;
    // The textures belong to display.renderer and must go while it still exists; display is
    // destroyed only on return.
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    for (Label* l : labels) RenderList::Remove(l);
    World::Reset();
}

void PerSpriteCopy(benchmark::State& state, const char* driver) {
    PerSpriteCopyFrom(state, driver, false);
}
void PerSpriteCopyShared(benchmark::State& state, const char* driver) {
    PerSpriteCopyFrom(state, driver, true);
}

// The CPU side alone: sorting and building the vertices of the frame, no back end.
void BuildGeometryOnly(benchmark::State& state) {
    std::vector<Label*> labels;
    BuildScene(labels);
    // Builder and batch live outside the loop, so storage they keep can serve the next frame
    // instead of being set up again each time.
    FrameBuilder builder;
    RenderBatch batch;
    for (auto _ : state) {
        builder.Build(batch, nullptr, false);
        // Makes the compiler treat the vertices as used, so the work is not optimised away.
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(batch.vertices().size());
    for (Label* l : labels) RenderList::Remove(l);
    World::Reset();
}

/// How the battle's reading aids stand in the measured frame.
enum class Cues { AsTheyAre, AllOff, AllOn };

void SetCues(Cues cues) {
    if (cues == Cues::AsTheyAre) return;
    const bool on = cues == Cues::AllOn;
    for (const char* name : {"DamageNumbers", "FireGuides", "EdgeMarkers", "HitVignette"})
        if (GameObject* o = World::Find(name)) o->SetActive(on);
    for (const Ref<GameObject>& enemy : EnemyManager::Instance->go_enemy) {
        if (!enemy) continue;
        if (GameObject* bracket = enemy->FindChild("ReachBracket")) bracket->SetActive(on);
        if (GameObject* mark = enemy->FindChild("KindMark"))
            if (auto* sprite = mark->GetComponent<SpriteRenderer>()) sprite->SetEnabled(on);
        if (GameObject* blocked = enemy->FindChild("NoDamage"))
            if (auto* sprite = blocked->GetComponent<SpriteRenderer>()) sprite->SetEnabled(on);
    }
    if (!on) return;
    // Every cue at once: a number over each enemy, the vignette from a corner (two edges: the most a
    // hit from one side lights), the hint's banner.
    HitEvent hit;
    for (const Ref<GameObject>& enemy : EnemyManager::Instance->go_enemy) {
        if (!enemy) continue;
        hit.amount = 123;
        hit.at = enemy->transform.position();
        hit.ship = enemy.get();
        if (DamageNumbers::Instance) DamageNumbers::Instance->OnHit(hit);
    }
    if (GameObject* vignette = World::Find("HitVignette")) {
        HitEvent onPlayer;
        onPlayer.amount = 1;
        onPlayer.onPlayer = true;
        onPlayer.from = Vector3{-5, 5, 0};
        vignette->GetComponent<HitVignette>()->OnHit(onPlayer);
    }
    if (GameObject* hint = World::Find("ReachHint"))
        if (GameObject* banner = hint->FindChild("Banner")) banner->SetActive(true);
}

void Stage5BattleFrame(benchmark::State& state, Cues cues) {
    constexpr int kWidth = 1080, kHeight = 1920;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* target = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!target) {
        state.SkipWithError("no software renderer");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    Screen::width = kWidth;
    Screen::height = kHeight;
    StartSeededBattle(5, 5, StrongLoadout());
    for (int f = 0; f < 600; ++f) World::Frame(1 / 60.f);  // past the countdown, ships fighting
    SetCues(cues);
    {
        SdlRenderer renderer(target, {});
        double triangles = 0, rects = 0;
        int trianglesCalls = 0, rectCalls = 0;
        using Clock = std::chrono::steady_clock;
        const auto draw = [&](bool rectangles, double& total, int& calls) {
            renderer.SetSoftwareRectangles(rectangles);
            const auto t0 = Clock::now();
            renderer.Render();
            SDL_RenderPresent(target);
            total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            calls = renderer.drawCalls();
        };
        draw(false, triangles, trianglesCalls);  // warm-up: text textures, atlas upload
        draw(true, rects, rectCalls);
        triangles = rects = 0;
        for (auto _ : state) {
            draw(false, triangles, trianglesCalls);
            draw(true, rects, rectCalls);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["triangles_ms"] = triangles / n;
        state.counters["rects_ms"] = rects / n;
        state.counters["speedup"] = rects > 0 ? triangles / rects : 0;
        state.counters["triangles_calls"] = trianglesCalls;
        state.counters["rects_calls"] = rectCalls;
        if (const char* shot = std::getenv("RENDER_BENCH_SHOT")) renderer.SaveScreenshot(shot);
    }
    EndSeededBattle();
    RenderList::Clear();
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    Screen::width = Screen::kReferenceWidth;
    Screen::height = Screen::kReferenceHeight;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // keeps a value given from outside (x11 under Xvfb)
    Logger::SetEcho(false);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    RegisterBuiltInSprites();
    GameArt::RegisterAll();
    SpriteLibrary::Build();
    benchmark::RegisterBenchmark("BuildGeometryOnly", BuildGeometryOnly)->Unit(benchmark::kMicrosecond);
    for (const char* driver : {"software", "opengl"}) {
        benchmark::RegisterBenchmark((std::string("Batched/") + driver).c_str(), Batched, driver)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("PerSpriteCopy/") + driver).c_str(), PerSpriteCopy, driver)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("PerSpriteCopyShared/") + driver).c_str(),
                                     PerSpriteCopyShared, driver)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Stage5BattleFrame/software", Stage5BattleFrame, Cues::AsTheyAre)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stage5BattleFrame/software/cues-off", Stage5BattleFrame, Cues::AllOff)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stage5BattleFrame/software/cues-all-on", Stage5BattleFrame, Cues::AllOn)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
