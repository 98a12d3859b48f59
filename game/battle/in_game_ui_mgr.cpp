/*
 * Runs the battle's on-screen flow from loading screen to results. OnEnable starts Countdown,
 * whose steps chain through tween callbacks into StartSignal and then GameStart, which wakes the
 * enemies and sets the manager's isGameStart. Half a second later the ranking board gets its first
 * refresh; a refresh that finds no enemy alive opens the results. Alongside this, Update watches
 * the connection and leaves the waiting to InternetRecheck. Most scene references are tested
 * before use, and a missing label or dimmer shortens the countdown instead of halting it.
 */
#include "game/battle/in_game_ui_mgr.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/services.h"
#include "engine/tween/tweens.h"
#include "game/art/cue_art.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_startup.h"
#include "game/battle/enemy_identity.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"
#include "game/config/settings.h"
#include "game/saved/battle_rank.h"
#include "game/services/sound_manager.h"
#include "game/services/store_page.h"
#include "game/ui/palette.h"
#include "game/weapons/battle_stats.h"

namespace {
constexpr float kDeadAlpha = 0.3f;

void PlayEffect(std::string_view name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(name);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// The countdown's pop: each step's text springs in from small, on the label's own holder (the label
/// keeps its own grow and fade).
void PopCount(const Ref<GameObject>& holder, float size = 1) {
    GameObject* o = holder.get();
    if (!o) return;
    // A spring still running from the previous step would fight the new one over the same scale.
    Tweens::Kill(o);
    o->transform.localScale = {0.45f, 0.45f, 1};
    Tweens::Scale(o->transform, size, InGameUIMgr::kCountPopSeconds).SetEase(Ease::OutBack);
}

// Styles one row of the board as living or dead. Either label may be null, and the other is still
// updated.
void ShowRow(Label* place, Label* name, bool alive, int placeNumber) {
    const Color colour = alive ? Color::White() : Color::White().WithAlpha(kDeadAlpha);
    if (place) {
        // A dead row keeps the number it had: its finishing place.
        if (alive) place->text = std::to_string(placeNumber);
        place->color = colour;
    }
    if (name) {
        name->color = colour;
        name->fontStyle = alive ? FontStyle::Normal : FontStyle::Strikethrough;
    }
}

/// "st", "nd", "rd" or "th" for a place written in `digits`; empty when it is no number.
std::string OrdinalSuffix(const std::string& digits) {
    // An empty or non-numeric label gets no suffix, which also keeps stoi from throwing.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return "";
    // The suffix depends on the last two digits only, so cutting to three changes nothing and
    // keeps a long number within int: "1021" is read as 21 and gives "st".
    const int n = std::stoi(digits.substr(digits.size() > 3 ? digits.size() - 3 : 0));
    // 11, 12 and 13 take "th" despite their last digit, and so does 112, so this test must come
    // before the switch.
    if (n % 100 >= 11 && n % 100 <= 13) return "th";
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}
}  // namespace

// Call it after ShowRow for the same row: a dead row's suffix is made from the number that ShowRow
// left in the place label. A living row's suffix is cleared, because its place can still change.
// Each list may be shorter than the board, and rows past its end are skipped.
void InGameUIMgr::ShowRowLooks(int row, bool alive, Color kindColour) {
    const Label* place = row < static_cast<int>(text_rank.size()) ? text_rank[row].get() : nullptr;
    if (row < static_cast<int>(text_rankSuffix.size()))
        if (Label* suffix = text_rankSuffix[row].get()) {
            suffix->text = alive || !place ? "" : OrdinalSuffix(place->text);
            suffix->color = Color::White().WithAlpha(kDeadAlpha);
        }
    if (row < static_cast<int>(imgKind.size()))
        if (Image* mark = imgKind[row].get()) mark->color = kindColour.WithAlpha(alive ? 1 : kDeadAlpha);
}

void InGameUIMgr::OnEnable() {
    // Starting from true lets Update notice a connection that is already down when the battle
    // opens.
    isInternetSuccess = true;
    Instance = this;
    if (text_coinValue) text_coinValue->text = FormatN0(BattleData::Coins());
    SetActive(go_loadingScene, true);
    StartRoutine(Countdown());
}

void InGameUIMgr::ShowCoins(long long coins) {
    if (text_coinValue) text_coinValue->text = FormatN0(coins);
}

void InGameUIMgr::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Routine InGameUIMgr::Countdown() {
    // The loading screen stays up for this random wait and goes when the 3 appears.
    co_await Seconds(Random::Range(1.0f, 2.5f));
    // Each step starts when the previous one's fade ends; the tween callbacks chain them.
    struct Step {
        static void Count(InGameUIMgr& hud, int n) {
            PlayEffect("beep");
            Label* label = hud.text_count.get();
            // Without a label there is no fade to wait for, so the count is skipped altogether.
            if (!label) return hud.StartSignal();
            if (n == 3) SetActive(hud.go_loadingScene, false);
            label->gameObject->SetActive(true);
            label->transform().localScale = {1, 1, 1};
            label->color = hud.color_Count;
            // Makes a single character, which is enough because n runs from 3 down to 1.
            label->text = static_cast<char>('0' + n);
            PopCount(hud.go_countPop);
            Tween grow = Tweens::Scale(label->transform(), 3.0f, 1);
            Tween fade = Tweens::Alpha(label->gameObject, &label->color, 0, 1);
            // The first digit holds for half a second before it grows and fades, so 3 lasts 1.5 s
            // while 2 and 1 last 1 s each.
            if (n == 3) {
                grow.Delay(0.5f);
                fade.Delay(0.5f);
                if (Image* dim = hud.img_fade.get()) {
                    dim->gameObject->SetActive(true);
                    dim->color = Color::Black().WithAlpha(0.7f);
                }
            }
            // The HUD can be destroyed while the tween runs. The callback therefore holds a Ref
            // and checks it, where a plain reference could dangle.
            Ref<InGameUIMgr> self = &hud;
            fade.OnComplete([self, n] {
                InGameUIMgr* owner = self.get();
                if (!owner) return;
                if (n > 1) {
                    Count(*owner, n - 1);
                } else {
                    owner->StartSignal();
                }
            });
        }
    };
    Step::Count(*this, 3);
}

// Shows the start word and lifts the dimmer. The battle waits for the dimmer's fade, 0.6 + 0.5 =
// 1.1 s, which outlasts the word's own 1 s fade.
void InGameUIMgr::StartSignal() {
    PlayEffect("beeps");
    Label* label = text_count.get();
    if (label) {
        label->gameObject->SetActive(true);
        label->color = color_Start;
        label->transform().localScale = {1, 1, 1};
        label->text = "Start!";
        PopCount(go_countPop, 0.6f);  // a word, not a digit: smaller, so its grow stays on screen
        // With its holder settling at 0.6, the word ends at 0.6 x 3 = 1.8 times its size, where a
        // digit ends at 3.
        Tweens::Scale(label->transform(), 3.0f, 1);
        Tweens::Alpha(label->gameObject, &label->color, 0, 1);
    }
    Image* dim = img_fade.get();
    // No dimmer means no fade to carry the callback, so the battle starts at once.
    if (!dim) return GameStart();
    Ref<InGameUIMgr> self = this;
    Tweens::Alpha(dim->gameObject, &dim->color, 0, 0.5f).Delay(0.6f).OnComplete([self] {
        if (InGameUIMgr* owner = self.get()) owner->GameStart();
    });
}

void InGameUIMgr::GameStart() {
    if (SoundManager* sound = SoundManager::Instance) {
        // "BGM" + a draw from 1 up to but excluding 2: always the first track.
        char key[16] = "BGM";
        // The rest of the array is zero-filled by its initialiser, so the text still ends properly
        // after this character: "BGM1".
        key[3] = static_cast<char>('0' + Random::Range(1, 2));
        sound->SetBGM(key);
        sound->PlayBGM(true, 5);
    }
    if (text_count) text_count->gameObject->SetActive(false);
    if (img_fade) img_fade->gameObject->SetActive(false);
    if (EnemyManager::Instance) EnemyManager::Instance->EnemySetActiveTrue();
    if (InGameManager::Instance) InGameManager::Instance->isGameStart = true;
    // The delay gives the enemies activated above time to start before the board reads their names
    // and flags.
    Invoke(&InGameUIMgr::RankingAfterStart, 0.5f);
}

void InGameUIMgr::RankingAfterStart() {
    RankingTextUpdate();
    RankingImgLoadingOnce();
}

void InGameUIMgr::RankingImgLoadingOnce() {
    const EnemyManager* roster = EnemyManager::Instance;
    if (!roster) return;
    const int rows = static_cast<int>(imgFlag.size());
    // The last row belongs to the player, so i + 1 < rows leaves its flag alone. Row i shows enemy
    // i of the roster.
    for (int i = 0; i + 1 < rows && i < static_cast<int>(roster->go_enemy.size()); ++i) {
        const GameObject* enemy = roster->go_enemy[i].get();
        const EnemyStatus* status = enemy ? enemy->GetComponent<EnemyStatus>() : nullptr;
        if (!status || !imgFlag[i]) continue;
        const int flag = status->i_flagIndex;
        if (flag < 0 || flag >= static_cast<int>(img_flag_sources.size()) || !img_flag_sources[flag]) {
            LogWarning("Ranking row {}: no flag picture {}", i, flag);
            continue;
        }
        imgFlag[i]->sprite = img_flag_sources[flag]->sprite;
    }
}

void InGameUIMgr::RankingTextUpdate() {
    // The board shows from its first refresh on, with every row filled (until the results put it away).
    if (GameObject* board = go_rankingBoard.get(); board && resultsOpened_ == 0) board->SetActive(true);
    const EnemyManager* roster = EnemyManager::Instance;
    const int rows = static_cast<int>(text_rank.size());
    for (int i = 0; i < rows; ++i) {
        // Every living ship shares one place, the number of living enemies plus one. With nine
        // alive, living rows show 10; after one falls they show 9, and the fallen row keeps its
        // 10.
        const int place = (roster ? roster->i_enemyLiveCount() : 0) + 1;
        Label* placeLabel = text_rank[i].get();
        Label* nameLabel = i < static_cast<int>(text_UserName.size()) ? text_UserName[i].get() : nullptr;
        // The player's row is the last one, whatever the number of enemies.
        if (i == rows - 1) {
            if (nameLabel) nameLabel->text = "Player";
            const PlayerMoveManager* ship = PlayerMoveManager::Instance;
            ShowRow(placeLabel, nameLabel, ship && ship->isPlayerLive, place);
            ShowRowLooks(i, ship && ship->isPlayerLive, Palette::kPlayerCyan);
            continue;
        }
        const GameObject* enemy =
            roster && i < static_cast<int>(roster->go_enemy.size()) ? roster->go_enemy[i].get() : nullptr;
        const EnemyStatus* status = enemy ? enemy->GetComponent<EnemyStatus>() : nullptr;
        // A row with no enemy behind it counts as dead and keeps the name it had.
        const bool alive = status && status->isLive;
        if (nameLabel && status) nameLabel->text = status->str_Name;
        ShowRow(placeLabel, nameLabel, alive, place);
        const EnemyIdentity* identity = enemy ? enemy->GetComponent<EnemyIdentity>() : nullptr;
        ShowRowLooks(i, alive, CueArt::KindColor(identity ? identity->dearestKind() : EnemyIdentity::kNone));
        if (i < static_cast<int>(imgFlag.size()) && imgFlag[i])
            imgFlag[i]->color = alive ? Color::White() : Color::White().WithAlpha(kDeadAlpha);
        // Place 1 means no enemy is left. Each enemy row asks again in the same refresh, and
        // EndingPopupOpen ignores the repeats.
        if (place == 1) EndingPopupOpen();
    }
}

void InGameUIMgr::EndingPopupOpen() {
    // The player's death and the last enemy's can both ask in one battle; the results open once.
    if (resultsOpened_ > 0) return;
    // Counted before anything is activated, so a call made while the results open returns at once.
    ++resultsOpened_;
    if (EnemyManager::Instance) {
        // Living enemies plus one: 4 if the player falls with three left, 1 after the last enemy.
        // It is stored before the results object wakes, so that object can read it from the start.
        BattleOutcome::i_rank = EnemyManager::Instance->i_enemyLiveCount() + 1;
        ReportBattleRank(BattleOutcome::i_rank);
        BattleStats::EndBattle(BattleOutcome::i_rank, static_cast<int>(Time::frameCount));
    }
    SetActive(endingUIManager, true);
    // Under the autopilot the results screen quits once both wheels are paid; otherwise here.
    if (BattleOutcome::isExitOnResults && !BattleStartup::isAutoplay) App::RequestQuit(0);
}

void InGameUIMgr::Update() {
    // The flag drops on the first failed check and stays down until InternetRecheck sees the
    // connection return, so one outage starts one routine and not one per frame.
    if (isInternetSuccess && !Platform::Network().IsReachable()) {
        isInternetSuccess = false;
        SetActive(go_InternetFailed, true);
        StartRoutine(InternetRecheck());
    }
}

Routine InGameUIMgr::InternetRecheck() {
    float elapsed = 0;
    for (;;) {
        elapsed += Time::deltaTime;
        if (Platform::Network().IsReachable()) {
            isInternetSuccess = true;
            SetActive(go_InternetFailed, false);
            co_return;
        }
        // Only the notice goes away here. The loop keeps polling, and with the flag still false
        // the notice does not come back during the same outage.
        if (elapsed >= kNoticeSeconds) SetActive(go_InternetFailed, false);
        co_await NextFrame{};
    }
}

void InGameUIMgr::GetBtnHome() {
    PlayEffect("btn");
    SceneManager::LoadScene("Upgrade");
}

void InGameUIMgr::GetBtnRating() {
    StorePage::Open(Settings::Current().storePageUrl);
}

// This panel closes itself after three seconds, whereas the failure panel below stays until
// AdLoadFailOff is called.
void InGameUIMgr::AdLoadingOn() {
    SetActive(go_adLoading, true);
    Invoke(&InGameUIMgr::AdLoadingOff, 3);
}

void InGameUIMgr::AdLoadingOff() {
    SetActive(go_adLoading, false);
}
void InGameUIMgr::AdloadFailOn() {
    SetActive(go_adLoadFail, true);
}
void InGameUIMgr::AdLoadFailOff() {
    SetActive(go_adLoadFail, false);
}
