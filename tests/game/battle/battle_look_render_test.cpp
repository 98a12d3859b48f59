// The battle's moments drawn through the shipped scene by the software renderer the headless runs use:
// what a player sees in the frame after a death or a hit, behind each stage, and over the coin counter.
#include <gtest/gtest.h>

#include <memory>

#include "../../engine/render/sdl_test_surface.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_pref_store.h"
#include "engine/ui/canvas_group.h"
#include "game/art/game_art.h"
#include "game/battle/battle_data.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/hit_flash.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "game/battle/ranking_board_fade.h"
#include "game/scenes/game_scene.h"
#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/services/reach_hint_prefs.h"
#include "game/weapons/hit_event.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
constexpr float kFrame = 1 / 60.f;
constexpr int kCoinIconX = 1080 - 56 - 10, kCoinIconY = 1920 - 60;  // on the HUD coin's gold face

class BattleLookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeNetwork::reachable = true;
        Platform::Install(std::make_unique<FakeNetwork>());
        savedStore_ = PrefStore::Install(std::make_unique<MemoryPrefStore>());
        PrefStore::Current().SetBool(ReachHintPrefs::kReachHintSeenKey, true);  // no banner over the ships
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
        GameArt::RegisterAgain();
        SpriteLibrary::Build();
    }
    void TearDown() override {
        World::Reset();
        RenderList::Clear();
        SpriteLibrary::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        FakeNetwork::reachable = true;
        PrefStore::Install(std::move(savedStore_));
    }
    std::unique_ptr<PrefStore> savedStore_;

    /// The shipped battle scene of `stage`, run until its countdown has ended.
    static void StartBattle(int stage) {
        World::Reset();
        Time::Reset();
        Random::Seed(5);
        BattleData::Fallback() = {};
        BattleData::Fallback().i_selectLevel = stage;
        GameScene::Register();
        SceneManager::LoadSceneNow(GameScene::kName);
        for (int i = 0; i < 60 * 9 && !(InGameManager::Instance && InGameManager::Instance->isGameStart); ++i)
            World::Frame(kFrame);
        ASSERT_TRUE(InGameManager::Instance && InGameManager::Instance->isGameStart);
        Steps(60);  // the countdown's dimmer has gone and the board is up
    }
    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) World::Frame(kFrame);
    }

    /// A living enemy moved just above the player's ship, inside its reach and the view.
    static EnemyStatus* EnemyNearThePlayer() {
        const Vector3 ship = PlayerMoveManager::Instance->transform().position();
        for (const Ref<GameObject>& enemy : EnemyManager::Instance->go_enemy) {
            EnemyStatus* status = enemy ? enemy->GetComponent<EnemyStatus>() : nullptr;
            if (!status || !status->isLive) continue;
            status->transform().SetPosition({ship.x + 1.2f, ship.y + 2.6f, 0});
            return status;
        }
        return nullptr;
    }

    /// Draws the frame as it stands now and hands back the picture.
    struct Picture {
        SdlTestSurface target{Screen::kReferenceWidth, Screen::kReferenceHeight};
        Picture() {
            SdlRenderer renderer(target.renderer, {});
            renderer.Render();
        }
        Color At(Vector2 screen) const {
            return target.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
        }
        /// The mean colour over a sparse sample of the screen's lowest `top` pixels, where no widget sits.
        Color LowerMean(int top = 900) const {
            Color sum(0, 0, 0, 0);
            int n = 0;
            for (int y = 40; y < top; y += 37)
                for (int x = 20; x < 1060; x += 41) {
                    const Color c = target.At(x, y);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                    ++n;
                }
            return {sum.r / n, sum.g / n, sum.b / n, 1};
        }
    };

    static Vector2 OnScreen(Vector3 world) { return Camera::main->WorldToScreenPoint(world); }
};

bool IsGold(Color c) {
    return c.r > 0.8f && c.g > 0.6f && c.g < 0.95f && c.b < 0.5f;
}
::testing::AssertionResult GoldAt(const Color& c) {
    if (IsGold(c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not the coin's gold: " << c.r << ", " << c.g << ", " << c.b;
}

TEST_F(BattleLookTest, AnEnemysDeathFlashesWhiteHotWhereItDiesUnlessMotionIsReduced) {
    // The flash is near white; the fireball alone stays orange (little blue), so blue tells them apart.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        StartBattle(1);
        MotionPrefs::SetReduced(reduced);
        EnemyStatus* enemy = EnemyNearThePlayer();
        ASSERT_NE(enemy, nullptr);
        Steps(1);
        const Vector3 where = enemy->transform().position();
        const float blueBefore = Picture().At(OnScreen(where)).b;
        enemy->DeadAnim();
        Steps(1);
        const Color after = Picture().At(OnScreen(where));
        if (reduced) {
            EXPECT_LT(after.b, 0.7f) << "no flash under reduced motion";
        } else {
            EXPECT_GT(after.r, 0.9f);
            EXPECT_GT(after.g, 0.85f);
            EXPECT_GT(after.b, 0.75f);
            EXPECT_GT(after.b, blueBefore + 0.3f);
        }
        Steps(60);  // the flash has faded: the spot is no longer white-hot
        EXPECT_LT(Picture().At(OnScreen(where)).b, 0.7f);
    }
}

TEST_F(BattleLookTest, AHitWhitensTheHullForAMomentThenItsColourReturns) {
    StartBattle(1);
    EnemyStatus* enemy = EnemyNearThePlayer();
    ASSERT_NE(enemy, nullptr);
    Steps(1);
    // A point on the hull's body, off its dark cockpit.
    const Vector3 centre = enemy->transform().position();
    const Vector2 body = OnScreen({centre.x, centre.y - 0.42f, 0});
    const Color before = Picture().At(body);
    ASSERT_LT(before.g, 0.6f) << "the hull is a warm colour";
    enemy->HPChange(1);
    ASSERT_TRUE(enemy->isLive);
    const Color hit = Picture().At(body);
    EXPECT_GT(hit.g, 0.8f);
    EXPECT_GT(hit.b, 0.8f);
    Steps(HitFlash::kFlashFrames + 1);
    const Color later =
        Picture().At(OnScreen({enemy->transform().position().x, enemy->transform().position().y - 0.42f, 0}));
    EXPECT_LT(later.g, 0.6f);
}

/// Left and right world x of a bar piece drawn from its pivot (left or right end) over `width` units.
struct Span {
    float left, right;
};
Span SpanOf(const SpriteRenderer& piece) {
    const float x = piece.transform().position().x;
    const float width = piece.size.x * piece.transform().lossyScale().x;
    const float pivot =
        piece.useSpritePivot ? SpriteLibrary::Atlas().Info(piece.sprite).pivot.x : piece.pivot.x;
    return {x - pivot * width, x + (1 - pivot) * width};
}

TEST_F(BattleLookTest, TheDamageFlashCoversExactlyThePieceJustLost) {
    StartBattle(1);
    EnemyStatus* enemy = EnemyNearThePlayer();
    ASSERT_NE(enemy, nullptr);
    PlayerMoveManager* ship = PlayerMoveManager::Instance;
    // Two hits on each side: the second shows the marker has moved with the bar's end.
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(hit);
        const float enemyEndBefore = SpanOf(*enemy->spr_HPBar).right;
        enemy->HPChange(enemy->f_myOriginalHP * 0.2f);
        const Span enemyFlash = SpanOf(*enemy->spr_HPDMG);
        EXPECT_NEAR(enemyFlash.left, SpanOf(*enemy->spr_HPBar).right, 1e-4f);
        EXPECT_NEAR(enemyFlash.right, enemyEndBefore, 1e-4f);

        const float shipEndBefore = SpanOf(*ship->spr_HPbar).right;
        ship->HitEnemy(BattleData::PlayerFullHP() * 0.15f);
        const Span shipFlash = SpanOf(*ship->spr_HPbarDMG);
        EXPECT_NEAR(shipFlash.left, SpanOf(*ship->spr_HPbar).right, 1e-4f);
        EXPECT_NEAR(shipFlash.right, shipEndBefore, 1e-4f);
    }
}

TEST_F(BattleLookTest, TheRankingBoardShowsOnlyOnceItsRowsAreFilled) {
    World::Reset();
    Time::Reset();
    Random::Seed(5);
    BattleData::Fallback() = {};
    GameScene::Register();
    SceneManager::LoadSceneNow(GameScene::kName);
    GameObject* board = nullptr;
    // Through the loading cover and the countdown the board stays away.
    for (int i = 0; i < 60 * 9 && !(InGameManager::Instance && InGameManager::Instance->isGameStart); ++i) {
        World::Frame(kFrame);
        board = InGameUIMgr::Instance ? InGameUIMgr::Instance->go_rankingBoard.get() : nullptr;
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->activeSelf()) << "frame " << i;
    }
    Steps(31);  // its first refresh, half a second after the start
    ASSERT_TRUE(board->activeSelf());
    const InGameUIMgr& hud = *InGameUIMgr::Instance;
    for (std::size_t row = 0; row < hud.text_UserName.size(); ++row) {
        EXPECT_FALSE(hud.text_UserName[row]->text.empty()) << row;
        EXPECT_GT(hud.imgFlag[row]->color.a, 0) << row;
    }
}

TEST_F(BattleLookTest, EachStageHasItsOwnDarkBackground) {
    Color means[5];
    for (int stage = 1; stage <= 5; ++stage) {
        StartBattle(stage);
        means[stage - 1] = Picture().LowerMean();
        const Color m = means[stage - 1];
        EXPECT_LT(0.2126f * m.r + 0.7152f * m.g + 0.0722f * m.b, 0.15f) << "stage " << stage << " stays dark";
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            const float difference = std::abs(means[a].r - means[b].r) + std::abs(means[a].g - means[b].g) +
                                     std::abs(means[a].b - means[b].b);
            EXPECT_GT(difference, 0.012f) << "stages " << a + 1 << " and " << b + 1 << " look alike";
        }
}

TEST_F(BattleLookTest, NothingIsDrawnOverTheCoinCounter) {
    StartBattle(2);
    const Picture battle;
    ASSERT_TRUE(GoldAt(battle.At({kCoinIconX, kCoinIconY})));
    const Color lit = battle.LowerMean(440);
    // The connection notice shows without hiding the coins.
    FakeNetwork::reachable = false;
    Steps(2);
    EXPECT_TRUE(GoldAt(Picture().At({kCoinIconX, kCoinIconY})));
    FakeNetwork::reachable = true;
    Steps(2);
    // The results open at the player's death and dim the battle; the counter stays clear above them.
    PlayerMoveManager::Instance->HitEnemy(1e6f);
    Steps(120);
    const Picture results;
    EXPECT_TRUE(GoldAt(results.At({kCoinIconX, kCoinIconY})));
    const Color behind = results.LowerMean(440);  // under the wheel and its button
    // Darker than the results' own dimmer alone would make it (a fifth of its light).
    EXPECT_LT(behind.r + behind.g + behind.b, 0.12f * (lit.r + lit.g + lit.b))
        << "the battle behind is a backdrop";
}
}  // namespace

/// The light gold of the damage numbers dealt (#FFE8A3), which nothing else in the battle is drawn in.
bool IsNumberGold(Color c) {
    return c.r > 0.93f && c.g > 0.86f && c.g < 0.96f && c.b > 0.56f && c.b < 0.72f;
}
int CountIn(const SdlTestSurface& target, Vector2 centre, int half, bool (*is)(Color)) {
    int n = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x)
            if (x >= 0 && y >= 0 && x < Screen::kReferenceWidth && y < Screen::kReferenceHeight &&
                is(target.At(x, y)))
                ++n;
    return n;
}
bool IsGreyLight(Color c) {
    return c.r > 0.45f && c.b > 0.45f && std::abs(c.r - c.b) < 0.15f && std::abs(c.g - c.b) < 0.15f;
}

TEST_F(BattleLookTest, AHitOutOfReachShowsAGreyNoDamageRingAndNoWhitening) {
    StartBattle(1);
    EnemyStatus* enemy = EnemyNearThePlayer();
    ASSERT_NE(enemy, nullptr);
    const Vector3 ship = PlayerMoveManager::Instance->transform().position();
    // Straight above the ship, past the reach but on screen; the shot comes up from the ship.
    enemy->transform().SetPosition({ship.x, ship.y + 7.2f, 0});
    Steps(1);
    const Vector3 centre = enemy->transform().position();
    const Vector2 body = OnScreen({centre.x, centre.y - 0.42f, 0});
    const Vector2 edge = OnScreen({centre.x, centre.y - 0.8f, 0});  // where the ring pings
    const Color before = Picture().At(body);
    const float hp = enemy->f_hp;
    {
        HitEvents::From from(ship);
        enemy->HPChange(5);
    }
    EXPECT_EQ(enemy->f_hp, hp) << "out of reach, nothing is taken";
    const Picture blocked;
    EXPECT_LT(blocked.At(body).g, before.g + 0.1f) << "no white flash";
    EXPECT_GT(CountIn(blocked.target, edge, 22, IsGreyLight), 8) << "the grey ring at the hull's edge";
    EXPECT_EQ(
        CountIn(blocked.target, OnScreen(centre + Vector3{0, DamageNumbers::kAbove, 0}), 40, IsNumberGold), 0)
        << "no damage number for a hit that took nothing";

    // The same hit inside reach whitens the hull and pings no ring.
    Steps(30);
    enemy->transform().SetPosition({ship.x + 1.2f, ship.y + 2.6f, 0});
    Steps(1);
    const Vector3 near = enemy->transform().position();
    {
        HitEvents::From from(ship);
        enemy->HPChange(5);
    }
    const Picture hit;
    EXPECT_GT(hit.At(OnScreen({near.x, near.y - 0.42f, 0})).g, 0.8f);
    EXPECT_LE(enemy->hitFlash->blockedLeft(), 0);
}

TEST_F(BattleLookTest, ADamageNumberAppearsAtTheHitUnlessItsSwitchIsOff) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "numbers on" : "numbers off");
        StartBattle(1);
        DamageNumberPrefs::SetShown(shown);
        EnemyStatus* enemy = EnemyNearThePlayer();
        ASSERT_NE(enemy, nullptr);
        Steps(1);
        const Vector3 at = enemy->transform().position();
        enemy->HPChange(24);
        enemy->HPChange(3);  // a second hit at once adds to the same number
        Steps(1);
        const int gold =
            CountIn(Picture().target, OnScreen(at + Vector3{0, DamageNumbers::kAbove, 0}), 50, IsNumberGold);
        const DamageNumbers* numbers = DamageNumbers::Instance;
        ASSERT_NE(numbers, nullptr);
        if (shown) {
            EXPECT_GT(gold, 40) << "the digits over the ship";
            ASSERT_EQ(numbers->LiveCount(), 1) << "merged, not stacked";
            EXPECT_EQ(DamageNumbers::Text(numbers->numbers()[0].amount), "27");
        } else {
            EXPECT_EQ(gold, 0);
            EXPECT_EQ(numbers->LiveCount(), 0);
        }
    }
}

/// The mean colour of a strip along the left (x from 2) or right edge, around the screen's middle.
Color EdgeStrip(const SdlTestSurface& target, bool left) {
    Color sum(0, 0, 0, 0);
    int n = 0;
    for (int y = 860; y < 1060; y += 4)
        for (int dx = 2; dx < 26; dx += 3) {
            const Color c = target.At(left ? dx : Screen::kReferenceWidth - 1 - dx, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

TEST_F(BattleLookTest, TheShipsHitVignetteGlowsOnTheSideTheHitCameFrom) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        StartBattle(1);
        MotionPrefs::SetReduced(reduced);
        PlayerMoveManager* ship = PlayerMoveManager::Instance;
        const Vector3 at = ship->transform().position();
        Steps(1);
        const Picture before;
        const Color leftBefore = EdgeStrip(before.target, true),
                    rightBefore = EdgeStrip(before.target, false);
        {
            HitEvents::From from(at + Vector3{-5, 0, 0});  // from the left
            ship->HitEnemy(1);
        }
        const Picture hit;
        const Color left = EdgeStrip(hit.target, true), right = EdgeStrip(hit.target, false);
        EXPECT_GT(left.r - leftBefore.r, 0.15f) << "red on the left edge";
        EXPECT_GT(left.r - leftBefore.r, left.g - leftBefore.g + 0.12f) << "red, not white";
        EXPECT_LT(std::abs(right.r - rightBefore.r), 0.03f) << "nothing on the right";
        Steps(60);
        const Picture later;
        EXPECT_LT(EdgeStrip(later.target, true).r - leftBefore.r, 0.05f) << "gone within a second";
    }
}

TEST_F(BattleLookTest, TheRankingBoardNeverCoversTheShip) {
    StartBattle(1);
    GameObject* board = InGameUIMgr::Instance->go_rankingBoard.get();
    ASSERT_TRUE(board && board->activeSelf());
    PlayerMoveManager* ship = PlayerMoveManager::Instance;
    // Far from the walls, the view settled on it; then the player holds the ship where the board sits (the
    // top-left), inside the view's margin.
    ship->transform().SetPosition({0, 0, 0});
    Steps(180);
    const Vector2 behindBoard{200, Screen::kReferenceHeight - 260.0f};
    auto hold = [&] {
        const Vector3 world = Camera::main->ScreenToWorldPoint(behindBoard);
        ship->transform().SetPosition({world.x, world.y, 0});
    };
    for (int i = 0; i < 30; ++i) {
        hold();
        Steps(1);
    }
    hold();
    EXPECT_TRUE(board->GetComponent<RankingBoardFade>()->somethingBehind());
    EXPECT_FLOAT_EQ(board->GetComponent<CanvasGroup>()->alpha, RankingBoardFade::kBehindAlpha);
    const Vector2 hull = OnScreen(ship->transform().position());
    const Color seen = Picture().At(hull);
    board->SetActive(false);
    const Color bare = Picture().At(hull);
    EXPECT_NEAR(seen.r, bare.r, 0.12f);
    EXPECT_NEAR(seen.g, bare.g, 0.12f);
    EXPECT_NEAR(seen.b, bare.b, 0.12f);
    board->SetActive(true);
    // Away from the board again, it comes back in full.
    const Vector3 clear = Camera::main->ScreenToWorldPoint({540, 700});
    ship->transform().SetPosition({clear.x, clear.y, 0});
    Steps(30);
    EXPECT_FLOAT_EQ(board->GetComponent<CanvasGroup>()->alpha, RankingBoardFade::kShownAlpha);
}
