/*
 * Starts the manager of coins, trophies and ad counts on a test store and checks what it loads,
 * changes and saves. Most tests seed the store or set a field, start the manager, call one method,
 * and then compare the field in memory with the saved key, because both must agree after a change.
 * Where the number or order of saves matters, a recording store is installed that lists the writes
 * as "key=value" text. The store is reached through one installed instance, so seeding and
 * installing must come before the start that reads it.
 */
#include "game/saved/game_data_manager.h"

#include <climits>
#include <variant>

#include "game/saved/pending_payment.h"
#include "game/saved/saturated_total.h"
#include "game/saved/saved_keys.h"
#include "saved_data_fixture.h"

namespace {
// The variant lets int keys and bool keys share one table, and the alternative it holds picks the
// typed store call. Both values of a row must hold the same type, because Write goes by the value
// it is given while Read goes by the fallback.
struct KeyDefault {
    const char* key;
    std::variant<int, bool> fallback;
    std::variant<int, bool> other;  // a value that is not the default
};

// Every key the game saves, with the default its readers use.
const KeyDefault kEveryKey[] = {
    {"I_coin", 5000, 7},
    {"I_trophy", 0, 7},
    {"i_adCount", 0, 7},
    {"i_playerHPLv", 1, 7},
    {"i_playerAssistLv", 1, 7},
    {"i_player_turret_equipped_index0", -1, 2},
    {"i_player_turret_equipped_index7", -1, 2},
    {"playerTurretEquippedUpgradeDataIndex0", -1, 0},
    {"playerTurretEquippedUpgradeDataIndex7", -1, 0},
    {"i_countTurret", 0, 1},
    {"i_typeOfTurretIhave0", 0, 3},
    {"str_turretLevel0", 0, 4},
    {"isTutorialFinished", false, true},
    {"i_day", 1, 3},
    {"I_previus_day", -1, 15},
    {"i_rewardCount", 0, 2},
    {"isRated", false, true},
    {"isIntroOnce", false, true},
    {"EffectOn", true, false},
    {"BGMOn", true, false},
};

void Write(const KeyDefault& k, const std::variant<int, bool>& v) {
    if (std::holds_alternative<int>(v))
        PrefStore::Current().SetInt(k.key, std::get<int>(v));
    else
        PrefStore::Current().SetBool(k.key, std::get<bool>(v));
}

// The row's fallback is passed as the default, so a missing key and a key that stores its default
// read the same. That is why the reset test also asks HasKey.
std::variant<int, bool> Read(const KeyDefault& k) {
    if (std::holds_alternative<int>(k.fallback))
        return PrefStore::Current().GetInt(k.key, std::get<int>(k.fallback));
    return PrefStore::Current().GetBool(k.key, std::get<bool>(k.fallback));
}
}  // namespace

using GameDataManagerTest = SavedDataTest;

TEST_F(GameDataManagerTest, FreshStoreGivesANewPlayer) {
    GameDataManager* game = StartGameData();
    TurretDataManager* turrets = StartShipAndTurrets();
    PlayerDataManager* player = PlayerDataManager::Instance;

    EXPECT_EQ(game->i_coin, 5000);
    EXPECT_EQ(game->i_trophy, 0);
    EXPECT_EQ(game->i_adCount, 0);
    EXPECT_EQ(game->i_selectLevel, 0);
    EXPECT_EQ(player->i_playerHPLv, 1);
    // Level 1 gives 95 + 5 x 1 = 100 hit points.
    EXPECT_EQ(player->f_playerHP, 100.0f);
    EXPECT_EQ(player->i_playerAssistLv, 1);
    EXPECT_EQ(player->i_player_turret_equipped_index, std::vector<int>(8, -1));
    EXPECT_EQ(player->i_player_turret_equipped_upgradebutton_index, std::vector<int>(8, -1));
    EXPECT_EQ(turrets->i_countTurret, 0);
    EXPECT_TRUE(turrets->list_BoughtTurretIndex.empty());
    EXPECT_TRUE(turrets->list_allTurretDMG.empty());
    EXPECT_EQ(turrets->f_assistDMG, 10.0f);
    EXPECT_EQ(turrets->f_turretDMG, std::vector<float>(8, 0.0f));
    // Loading reads only; a fresh start writes nothing.
    for (const auto& k : kEveryKey) EXPECT_FALSE(store().HasKey(k.key)) << k.key;
}

TEST_F(GameDataManagerTest, DataResetErasesEveryKeySoEachReadsItsDefault) {
    for (const auto& k : kEveryKey) Write(k, k.other);
    // Proves that each write landed before the reset. Without this step a key that was never
    // stored would pass the erasure checks below for no reason.
    for (const auto& k : kEveryKey) ASSERT_EQ(Read(k), k.other) << k.key;

    StartGameData()->DataReset();

    for (const auto& k : kEveryKey) {
        EXPECT_FALSE(store().HasKey(k.key)) << k.key;
        EXPECT_EQ(Read(k), k.fallback) << k.key;
    }
}

TEST_F(GameDataManagerTest, DataLoadReadsTheStoreAndClearsTheStage) {
    store().SetInt("I_coin", 123);
    store().SetInt("I_trophy", 45);
    store().SetInt("i_adCount", 6);
    GameDataManager* game = StartGameData();
    // The chosen stage has no row in the key table, so it is set by hand here to show that
    // DataLoad itself puts it back to 0.
    game->i_selectLevel = 4;
    game->DataLoad();
    EXPECT_EQ(game->i_coin, 123);
    EXPECT_EQ(game->i_trophy, 45);
    EXPECT_EQ(game->i_adCount, 6);
    EXPECT_EQ(game->i_selectLevel, 0);
}

TEST_F(GameDataManagerTest, EachSaveWritesItsKeyAtOnce) {
    auto recorder = std::make_unique<RecordingPrefStore>();
    // Install takes ownership of the recorder, so the plain pointer is taken before the move. It
    // may be used only while that store stays installed.
    RecordingPrefStore* writes = recorder.get();
    PrefStore::Install(std::move(recorder));
    GameDataManager* game = StartGameData();

    // The trophy total is changed in the field and saved by a separate call, while AdCountUp and
    // AddCoin change and save in one step.
    game->i_trophy = 12;
    game->DataSaveTrophy();
    game->AdCountUp();
    game->AddCoin(-500);
    // The whole list is compared, so an extra write, a missing one or another order fails. The
    // coin entry is the default 5000 - 500 = 4500, and starting the manager adds no entry.
    EXPECT_EQ(writes->writes, (std::vector<std::string>{"I_trophy=12", "i_adCount=1", "I_coin=4500"}));
}

TEST_F(GameDataManagerTest, CoinChangesSaturateInsteadOfWrapping) {
    struct Case {
        int balance;
        long long change;
        int expected;
    };
    // INT_MAX - 10 plus 490000 stops at INT_MAX. With -100 and LLONG_MIN even a long long sum
    // would overflow, so widening before adding is not enough. The last row lands exactly on 0 and
    // shows that a large change within range is not cut.
    const Case cases[] = {
        {5000, 490000, 495000},     {5000, -500, 4500},      {INT_MAX - 10, 490000, INT_MAX},
        {INT_MAX, 1, INT_MAX},      {0, LLONG_MAX, INT_MAX}, {INT_MIN + 5, -10, INT_MIN},
        {-100, LLONG_MIN, INT_MIN}, {INT_MAX, -INT_MAX, 0},
    };
    GameDataManager* game = StartGameData();
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatedTotal(c.balance, c.change), c.expected) << c.balance << " + " << c.change;
        // The balance is set without saving it, so the saved result below shows that AddCoin
        // starts from the field and not from the stored value.
        game->i_coin = c.balance;
        game->AddCoin(c.change);
        EXPECT_EQ(game->i_coin, c.expected);
        EXPECT_EQ(store().GetInt("I_coin", 0), c.expected);
    }
}

TEST_F(GameDataManagerTest, TrySpendPaysOnlyANonNegativePriceTheBalanceCovers) {
    struct Case {
        int balance;
        long long price;
        bool paid;
        int after;
    };
    // The edges are a price equal to the balance, which leaves 0, and one coin too few, which is
    // refused. A price of 0 is paid from 0 but not from -5. Paying -500 would raise 5000 to 5500,
    // so it is refused. LLONG_MAX must be compared at full width, since it does not fit an int.
    const Case cases[] = {
        {5000, 2100, true, 2900},
        {2100, 2100, true, 0},
        {2099, 2100, false, 2099},
        {5000, 0, true, 5000},
        {0, 0, true, 0},
        {-5, 0, false, -5},
        {5000, -500, false, 5000},
        {INT_MAX, INT_MAX, true, 0},
        {INT_MAX, LLONG_MAX, false, INT_MAX},
        {5000, LLONG_MIN, false, 5000},
    };
    GameDataManager* game = StartGameData();
    for (const Case& c : cases) {
        // A new recorder for each case keeps the list to that case's writes. The manager is
        // already running, so its save must go to whichever store is installed at that moment.
        auto recorder = std::make_unique<RecordingPrefStore>();
        RecordingPrefStore* writes = recorder.get();
        PrefStore::Install(std::move(recorder));
        game->i_coin = c.balance;
        EXPECT_EQ(game->TrySpend(c.price), c.paid) << c.balance << " - " << c.price;
        EXPECT_EQ(game->i_coin, c.after) << c.balance << " - " << c.price;
        // A refused spend saves nothing; a paid one saves the new balance at once.
        const std::vector<std::string> expected =
            c.paid ? std::vector<std::string>{"I_coin=" + std::to_string(c.after)}
                   : std::vector<std::string>{};
        EXPECT_EQ(writes->writes, expected) << c.balance << " - " << c.price;
    }
}

TEST_F(GameDataManagerTest, AdCountUpAddsOneToTheLoadedCount) {
    store().SetInt("i_adCount", 10);
    GameDataManager* game = StartGameData();
    game->AdCountUp();
    EXPECT_EQ(game->i_adCount, 11);
    EXPECT_EQ(store().GetInt("i_adCount", 0), 11);
    // One more at the top stays at INT_MAX instead of wrapping negative.
    game->i_adCount = INT_MAX;
    game->AdCountUp();
    EXPECT_EQ(store().GetInt("i_adCount", 0), INT_MAX);
}

TEST_F(GameDataManagerTest, LaterActivationTakesOverAndDestroyClearsOnlyItsOwnInstance) {
    GameDataManager* first = StartGameData();
    GameDataManager* second = StartGameData();
    EXPECT_EQ(GameDataManager::Instance, second);
    Destroy(first->gameObject);
    // Destroy takes effect at the flush. By then Instance points to the second manager, and the
    // first one's end must not clear it.
    World::FlushDestroys();
    EXPECT_EQ(GameDataManager::Instance, second);
    Destroy(second->gameObject);
    World::FlushDestroys();
    EXPECT_EQ(GameDataManager::Instance, nullptr);
}

TEST_F(GameDataManagerTest, PendingRewardIsPaidOnceAtStart) {
    store().SetInt(SavedKeys::kCoin, 1000);
    // The payment must be stored before the start, since starting is what pays it: 1000 + 70000 =
    // 71000. If the record outlived the payment, the second load below would give 141000.
    PendingPayment::Save(PaymentSource::Results, 70000);
    GameDataManager* game = StartGameData();
    EXPECT_EQ(game->i_coin, 71000);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 71000);
    EXPECT_FALSE(PendingPayment::Read());
    EXPECT_TRUE(Logger::CapturedContains("Paid 70000 coins from the results screen"));
    game->DataLoad();  // loading again finds nothing more to pay
    EXPECT_EQ(game->i_coin, 71000);
}

TEST_F(GameDataManagerTest, PendingRewardKeepsItsSource) {
    PendingPayment::Save(PaymentSource::Tutorial, 300);
    ASSERT_TRUE(PendingPayment::Read());
    // Reading does not use the record up: repeated reads see the same payment until Clear removes
    // it.
    EXPECT_EQ(PendingPayment::Read()->source, PaymentSource::Tutorial);
    EXPECT_EQ(PendingPayment::Read()->coins, 300);
    PendingPayment::Clear();
    EXPECT_FALSE(PendingPayment::Read());
}
