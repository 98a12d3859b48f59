// The SQLite store on disk: persistence, sealing, and what happens to damaged values, databases and keys.
#include "engine/store/sqlite_pref_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "tests/support/store_test_support.h"

namespace {
// Puts a real store through saving, damage and reopening in a folder of its own. Each test saves
// values, closes the store or goes behind its back with a second SQLite connection, changes rows
// or files, and then checks three things: the values handed back, the captured log lines, and what
// lies in the folder afterwards. Changes must be committed before another connection or a later
// opening can be expected to see them.
class SqlitePrefStoreTest : public ::testing::Test {
  protected:
    // Capture begins before the test body runs, so lines logged while a store opens are caught
    // too. Starting it again inside a test drops the lines gathered so far.
    void SetUp() override { Logger::StartCapture(); }
    void TearDown() override { Logger::StopCapture(); }

    // Calling this again over the same folder stands for a later run of the program: only what
    // reached the disk can come back.
    std::unique_ptr<SqlitePrefStore> Open() { return SqlitePrefStore::Open(dir.Path()); }
    std::string DbPath() const { return dir.File("prefs.db"); }
    std::string KeyPath() const { return dir.File("store.key"); }

    // Fills the store with a few values and closes it.
    void SaveSomething() {
        // The two rows written here are what later tests count and compare with (777 and true). A
        // failed assertion leaves only this helper, not the test that called it.
        auto store = Open();
        ASSERT_TRUE(store->IsOpen());
        store->SetInt("I_coin", 777);
        store->SetBool("isIntroOnce", true);
        store->Commit();
    }

    // Counts lines, not occurrences, so a line naming a key twice counts once. A result of 1
    // therefore shows that a damaged value was reported a single time.
    int LinesMentioning(std::string_view text) const {
        return static_cast<int>(
            std::count_if(Logger::Captured().begin(), Logger::Captured().end(),
                          [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    // The one database moved aside (its WAL and SHM files aside); fails the test unless there is exactly one.
    std::string OnlyDatabaseAside() const {
        // All parts of a database moved aside share one prefix, so the companions are dropped by
        // their endings. With "prefs.db.damaged-X" and "prefs.db.damaged-X-wal" in the folder,
        // only the first remains.
        std::vector<std::string> names;
        for (const auto& name : dir.NamesStartingWith("prefs.db.damaged-"))
            if (!name.ends_with("-wal") && !name.ends_with("-shm") && !name.ends_with("-seq"))
                names.push_back(name);
        // A non-fatal check, because fatal gtest assertions cannot be used in a function that
        // returns a value. The empty string below keeps the caller running after a failure.
        EXPECT_EQ(names.size(), 1u);
        return names.empty() ? std::string() : names.front();
    }

    // gtest builds a new fixture object for each test, so no files carry over. Stores local to a
    // test body are closed before this member is destroyed.
    StoreTestDir dir;
};

TEST_F(SqlitePrefStoreTest, CreatesTheDatabaseInWalModeAndAPrivateKeyFile) {
    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    EXPECT_EQ(store->DatabasePath(), DbPath());
    EXPECT_EQ(store->KeyFilePath(), KeyPath());
    EXPECT_EQ(ReadWholeFile(KeyPath()).size(), 32u);
    EXPECT_EQ(FileMode(KeyPath()), 0600);
    store->SetInt("I_coin", 1);
    store->Commit();
    // A second connection sees only committed rows, hence the Commit above. WAL mode is recorded
    // in the database file itself, so this connection reports it without having set it.
    StoreSql sql(DbPath());
    EXPECT_EQ(sql.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(sql.Int("SELECT count(*) FROM prefs"), 1);
}

// Zero, negative and extreme values could be lost by a careless encoding, so -1, INT_MIN and both
// booleans make the trip.
TEST_F(SqlitePrefStoreTest, ValuesSurviveReopening) {
    {
        auto store = Open();
        store->SetInt("I_coin", 123456);
        store->SetInt("I_previus_day", -1);
        store->SetInt("min", INT_MIN);
        store->SetBool("BGMOn", false);
        store->SetBool("isRated", true);
        store->Commit();
    }
    const auto keyBefore = ReadWholeFile(KeyPath());
    auto store = Open();
    // The default passed to each getter differs from the saved value, so a lost value cannot pass
    // as a kept one: losing I_coin would give 5000, not 123456.
    EXPECT_EQ(store->GetInt("I_coin", 5000), 123456);
    EXPECT_EQ(store->GetInt("I_previus_day", 0), -1);
    EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
    EXPECT_FALSE(store->GetBool("BGMOn", true));
    EXPECT_TRUE(store->GetBool("isRated", false));
    // Reopening must reuse the key. A new one would leave the saved values impossible to open.
    EXPECT_EQ(ReadWholeFile(KeyPath()), keyBefore);
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.damaged").empty());
}

TEST_F(SqlitePrefStoreTest, DeleteAllSurvivesReopening) {
    {
        auto store = Open();
        store->SetInt("I_coin", 9);
        store->Commit();
        // No Commit follows, so the deletion has to last by itself or through the closing of the
        // store.
        store->DeleteAll();
    }
    EXPECT_EQ(Open()->GetInt("I_coin", 5000), 5000);
}

TEST_F(SqlitePrefStoreTest, StoredValuesAreSealedWithAFreshNonceEachWrite) {
    auto store = Open();
    // Four different bytes make the search for the plain value meaningful. Stored little-endian,
    // the number would appear as 44 33 22 11, the sequence looked for below.
    store->SetInt("I_coin", 0x11223344);
    store->Commit();
    StoreSql sql(DbPath());
    const auto first = sql.Blob("SELECT nonce FROM prefs WHERE key = 'I_coin'");
    const auto sealed = sql.Blob("SELECT sealed FROM prefs WHERE key = 'I_coin'");
    EXPECT_EQ(first.size(), 24u);
    // Sealing adds 16 bytes to the four of the int, so an intact row holds 20.
    EXPECT_EQ(sealed.size(), 4u + 16u);
    const std::vector<uint8_t> plain = {0x44, 0x33, 0x22, 0x11};
    EXPECT_EQ(std::search(sealed.begin(), sealed.end(), plain.begin(), plain.end()), sealed.end());
    // Writing the same number again must still seal it anew: the write may not be skipped as
    // unchanged, nor may the old nonce be used twice.
    store->SetInt("I_coin", 0x11223344);
    store->Commit();
    EXPECT_NE(sql.Blob("SELECT nonce FROM prefs WHERE key = 'I_coin'"), first);
    EXPECT_EQ(store->GetInt("I_coin", 0), 0x11223344);
}

TEST_F(SqlitePrefStoreTest, ValueCopiedOntoAnotherKeyIsRejected) {
    {
        auto store = Open();
        store->SetInt("I_coin", 100);
        store->SetInt("I_trophy", 999999);
        store->Commit();
    }
    {
        StoreSql sql(DbPath());
        // Nonce and sealed bytes move together, so the pair is undamaged and has the right
        // lengths. It fails only because a sealed value is bound to the name of its key; without
        // that, 999999 trophies would become coins.
        sql.Exec(
            "UPDATE prefs SET nonce = (SELECT nonce FROM prefs WHERE key = 'I_trophy'), "
            "sealed = (SELECT sealed FROM prefs WHERE key = 'I_trophy') WHERE key = 'I_coin'");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    EXPECT_EQ(LinesMentioning("\"I_coin\""), 1);
    EXPECT_TRUE(
        Logger::CapturedContains("the value of key \"I_coin\" failed authentication; using the default"));
    // The row that was copied from still opens under its own name, so rejecting one value does not
    // spoil its neighbours.
    EXPECT_EQ(store->GetInt("I_trophy", 0), 999999);
    StoreSql sql(DbPath());
    EXPECT_EQ(sql.Int("SELECT count(*) FROM quarantine WHERE key = 'I_coin'"), 1);
}

TEST_F(SqlitePrefStoreTest, FlippedByteIsRejectedKeptInQuarantineAndALaterWriteWorks) {
    auto store = Open();
    store->SetInt("I_coin", 4321);
    store->Commit();
    StoreSql sql(DbPath());
    auto sealed = sql.Blob("SELECT sealed FROM prefs WHERE key = 'I_coin'");
    // One flipped bit leaves the length at 20, so the length check passes and authentication has
    // to catch the change.
    sealed[5] ^= 0x01;
    sql.ExecWithBlob("UPDATE prefs SET sealed = ?1 WHERE key = 'I_coin'", sealed);

    // The store was open during the change and still notices it, so the read goes to the database
    // rather than to a remembered 4321.
    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    EXPECT_EQ(LinesMentioning("\"I_coin\""), 1);
    EXPECT_TRUE(Logger::CapturedContains("\"I_coin\" failed authentication"));
    EXPECT_EQ(sql.Int("SELECT count(*) FROM quarantine"), 1);
    // Quarantine keeps the damaged bytes exactly as found, not a repaired or emptied row.
    EXPECT_EQ(sql.Blob("SELECT sealed FROM quarantine WHERE key = 'I_coin'"), sealed);
    EXPECT_EQ(sql.Text("SELECT reason FROM quarantine"), "failed authentication");
    EXPECT_FALSE(sql.Text("SELECT at FROM quarantine").empty());

    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);  // read again: still no crash, no second copy
    EXPECT_EQ(sql.Int("SELECT count(*) FROM quarantine"), 1);

    // Restarting the capture discards the earlier report, so the empty log below speaks for the
    // new write and read alone.
    Logger::StartCapture();
    store->SetInt("I_coin", 10);
    store->Commit();
    EXPECT_EQ(store->GetInt("I_coin", 5000), 10);
    EXPECT_TRUE(Logger::Captured().empty());
    // Replacing the live row must not touch the copy kept from before.
    EXPECT_EQ(sql.Blob("SELECT sealed FROM quarantine WHERE key = 'I_coin'"), sealed);
}

TEST_F(SqlitePrefStoreTest, DamagedRowIsKeptInQuarantineBeforeAWriteReplacesIt) {
    auto store = Open();
    store->SetInt("I_trophy", 50);
    store->Commit();
    StoreSql sql(DbPath());
    auto nonce = sql.Blob("SELECT nonce FROM prefs WHERE key = 'I_trophy'");
    // The nonce keeps its 24 bytes and only one bit changes, so the row looks well formed until it
    // is opened.
    nonce[0] ^= 0x80;
    sql.ExecWithBlob("UPDATE prefs SET nonce = ?1 WHERE key = 'I_trophy'", nonce);

    store->SetInt("I_trophy", 60);  // never read in between
    store->Commit();
    EXPECT_EQ(store->GetInt("I_trophy", 0), 60);
    // The write has to check the row it replaces and copy it first. Otherwise the only trace of
    // the damaged value would be overwritten.
    EXPECT_EQ(sql.Blob("SELECT nonce FROM quarantine WHERE key = 'I_trophy'"), nonce);
    EXPECT_EQ(LinesMentioning("\"I_trophy\""), 1);
    EXPECT_TRUE(Logger::CapturedContains("the stored value of key \"I_trophy\" failed authentication"));
}

TEST_F(SqlitePrefStoreTest, ReadingTheWrongTypeLogsAndKeepsTheValue) {
    auto store = Open();
    store->SetBool("isRated", true);
    store->Commit();
    // The row is intact and only the requested type is wrong, so the caller gets its default of 3
    // rather than a boolean turned into a number.
    EXPECT_EQ(store->GetInt("isRated", 3), 3);
    EXPECT_EQ(LinesMentioning("\"isRated\""), 1);
    EXPECT_TRUE(Logger::CapturedContains("\"isRated\" has the wrong type"));
    // Asking with the wrong type is no reason to discard the value: quarantine gets a copy while
    // the live row stays readable as a bool.
    EXPECT_TRUE(store->GetBool("isRated", false));
    StoreSql sql(DbPath());
    EXPECT_EQ(sql.Text("SELECT reason FROM quarantine WHERE key = 'isRated'"), "wrong type");
}

TEST_F(SqlitePrefStoreTest, TamperedRowsOfEveryKindGiveTheDefault) {
    // Each case spoils one column and names the words expected right after the quoted key. Lengths
    // are cut from 20 to 10 for the sealed value and from 24 to 12 for the nonce. The text nonce
    // has 24 letters, the right count, so it is refused for being text and not a blob. The
    // relabelled row is read as a bool so that the requested type agrees with the label and the
    // length check is reached.
    const struct {
        const char* name;
        const char* sql;
        bool readAsBool;
        const char* logged;
    } cases[] = {
        {"int relabelled as bool", "UPDATE prefs SET type = 2 WHERE key = 'k'", true, "has the wrong length"},
        {"unknown type", "UPDATE prefs SET type = 99 WHERE key = 'k'", false, "has an unknown type"},
        {"type as text", "UPDATE prefs SET type = 'one' WHERE key = 'k'", false, "has the wrong length"},
        {"short sealed value", "UPDATE prefs SET sealed = substr(sealed, 1, 10) WHERE key = 'k'", false,
         "has the wrong length"},
        {"long sealed value", "UPDATE prefs SET sealed = sealed || X'00' WHERE key = 'k'", false,
         "has the wrong length"},
        {"short nonce", "UPDATE prefs SET nonce = substr(nonce, 1, 12) WHERE key = 'k'", false,
         "has the wrong length"},
        {"nonce as text", "UPDATE prefs SET nonce = 'abcdefghijklmnopqrstuvwx' WHERE key = 'k'", false,
         "has the wrong length"},
        {"empty sealed value", "UPDATE prefs SET sealed = X'' WHERE key = 'k'", false,
         "has the wrong length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps one case's quarantine and damaged rows from affecting the
        // next.
        StoreTestDir caseDir;
        auto store = SqlitePrefStore::Open(caseDir.Path());
        store->SetInt("k", 5);
        store->Commit();
        // The temporary connection closes at the end of this statement, before the store reads the
        // row.
        StoreSql(caseDir.File("prefs.db")).Exec(c.sql);
        // Dropping earlier lines makes the count of exactly one below belong to this read.
        Logger::StartCapture();
        if (c.readAsBool)
            EXPECT_TRUE(store->GetBool("k", true));
        else
            EXPECT_EQ(store->GetInt("k", -3), -3);
        EXPECT_EQ(Logger::Captured().size(), 1u);
        EXPECT_TRUE(Logger::CapturedContains(std::string("\"k\" ") + c.logged));
        // A damaged row must not block its key: writing over it makes the key usable again.
        store->SetInt("k", 6);
        store->Commit();
        EXPECT_EQ(store->GetInt("k", -3), 6);
    }
}

TEST_F(SqlitePrefStoreTest, DeleteAllKeepsTheQuarantine) {
    auto store = Open();
    store->SetBool("EffectOn", true);
    store->Commit();
    // Called for its side effect: reading a bool as an int puts a copy of the row into quarantine.
    store->GetInt("EffectOn", 0);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("EffectOn"));
    EXPECT_EQ(StoreSql(DbPath()).Int("SELECT count(*) FROM quarantine"), 1);
}

TEST_F(SqlitePrefStoreTest, GarbageDatabaseIsMovedAsideAndAFreshStoreStarts) {
    SaveSomething();
    // Two pages' worth of one repeated byte lack the SQLite file header, so this is not a database
    // at all, unlike the later test that damages a page inside a real one.
    const std::vector<uint8_t> garbage(8192, 0xA5);
    WriteWholeFile(DbPath(), garbage);
    // These planted companions show that all three files move together. A WAL left behind could be
    // taken for part of the fresh database.
    WriteWholeFile(DbPath() + "-wal", {1, 2, 3});
    WriteWholeFile(DbPath() + "-shm", {4, 5, 6});
    const auto key = ReadWholeFile(KeyPath());

    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    const std::string aside = OnlyDatabaseAside();
    // The suffix links the files of one incident: "prefs.db.damaged-X" gives ".damaged-X", so its
    // key is looked for as "store.key.damaged-X".
    const std::string suffix = aside.substr(std::string("prefs.db").size());
    EXPECT_TRUE(Logger::CapturedContains("moved it aside to " + dir.File(aside)));
    EXPECT_EQ(ReadWholeFile(dir.File(aside)), garbage);
    EXPECT_EQ(ReadWholeFile(dir.File(aside + "-wal")), (std::vector<uint8_t>{1, 2, 3}));
    // FileMode gives -1 for a file that does not exist, so this checks presence only.
    EXPECT_NE(FileMode(dir.File(aside + "-shm")),
              -1);  // an index SQLite may rebuild; its content is not data
    // The key is kept beside the database it belongs to, since the values sealed in that database
    // are unreadable without it.
    EXPECT_EQ(ReadWholeFile(dir.File("store.key" + suffix)), key);
    EXPECT_EQ(FileMode(dir.File("store.key" + suffix)), 0600);

    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    store->SetInt("I_coin", 8);
    store->Commit();
    // The store is closed before the next opening, which must find a healthy database and move
    // nothing.
    store.reset();
    EXPECT_EQ(Open()->GetInt("I_coin", 5000), 8);
    // Nothing moved the second time: still the database, its WAL and its SHM file (and perhaps its record).
    const auto aside2 = dir.NamesStartingWith("prefs.db.damaged-");
    EXPECT_EQ(std::count_if(aside2.begin(), aside2.end(),
                            [](const std::string& n) { return !n.ends_with("-seq"); }),
              3);
}

TEST_F(SqlitePrefStoreTest, DatabaseWithDamagedPagesIsMovedAside) {
    {
        auto store = Open();
        // Enough rows to spread the table over several pages, so that one in the middle can be
        // spoiled.
        for (int i = 0; i < 400; ++i) store->SetInt("str_turretLevel" + std::to_string(i), i);
        store->Commit();
    }
    auto bytes = ReadWholeFile(DbPath());
    ASSERT_GT(bytes.size(), 4u * 4096u);
    // Overwrites bytes 8292 to 12287, which is the third 4096-byte page except its first 100
    // bytes. The file header on the first page stays valid, so the damage does not show from the
    // header alone.
    std::fill(bytes.begin() + 2 * 4096 + 100, bytes.begin() + 3 * 4096, uint8_t{0xFF});
    WriteWholeFile(DbPath(), bytes);

    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    const std::string aside = OnlyDatabaseAside();
    EXPECT_TRUE(Logger::CapturedContains("moved it aside to " + dir.File(aside)));
    EXPECT_EQ(ReadWholeFile(dir.File(aside)), bytes);
    EXPECT_EQ(store->GetInt("str_turretLevel5", -1), -1);
}

TEST_F(SqlitePrefStoreTest, ForeignDatabaseIsMovedAsideNotWrittenInto) {
    {
        StoreSql::Create(DbPath());
        StoreSql sql(DbPath());
        // A sound SQLite file whose table has the expected name but other columns. Checking for
        // the table's name alone would accept it.
        sql.Exec("CREATE TABLE prefs(name TEXT, value INTEGER); INSERT INTO prefs VALUES('I_coin', 10)");
    }
    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    const std::string aside = OnlyDatabaseAside();
    EXPECT_TRUE(Logger::CapturedContains("has an unexpected layout"));
    // The foreign file must remain a working database with its row in place, not merely exist
    // under another name.
    EXPECT_EQ(StoreSql(dir.File(aside)).Int("SELECT value FROM prefs WHERE name = 'I_coin'"), 10);
    store->SetInt("I_coin", 11);
    store->Commit();
    EXPECT_EQ(store->GetInt("I_coin", 0), 11);
}

TEST_F(SqlitePrefStoreTest, WalFileWithoutItsDatabaseIsMovedAside) {
    // SQLite would try to pair a leftover WAL with whatever database is created next to it, so it
    // has to be out of the way first.
    WriteWholeFile(DbPath() + "-wal", {9, 9, 9});
    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    EXPECT_TRUE(Logger::CapturedContains("is missing but its WAL file is there"));
    const auto names = dir.NamesStartingWith("prefs.db.damaged-");
    // There was no database to move, so the WAL is the only file set aside, and OnlyDatabaseAside
    // would not fit here.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].ends_with("-wal"));
    EXPECT_EQ(ReadWholeFile(dir.File(names[0])), (std::vector<uint8_t>{9, 9, 9}));
    store->SetBool("EffectOn", false);
    store->Commit();
    EXPECT_FALSE(store->GetBool("EffectOn", true));
}

TEST_F(SqlitePrefStoreTest, DatabaseLockedByAnotherProgramIsLeftAlone) {
    SaveSomething();
    {
        StoreSql other(DbPath());
        // In exclusive locking mode SQLite keeps the file lock after COMMIT, so this connection
        // shuts others out until it is closed at the end of the block.
        other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
        auto store = Open();  // waits out its busy timeout, then gives up
        EXPECT_FALSE(store->IsOpen());
        EXPECT_TRUE(Logger::CapturedContains("nothing on disk was changed"));
        EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    }
    // A lock is a passing condition, not damage. Moving the file aside would lose good values.
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.damaged").empty());
    // Once both connections are gone, the same files open normally and give the saved 777.
    EXPECT_EQ(Open()->GetInt("I_coin", 5000), 777);
}

TEST_F(SqlitePrefStoreTest, MissingKeyFileBesideSavedValuesMovesTheDatabaseAside) {
    SaveSomething();
    ASSERT_EQ(unlink(KeyPath().c_str()), 0);

    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    const std::string aside = OnlyDatabaseAside();
    EXPECT_TRUE(Logger::CapturedContains("key file " + KeyPath() + " is missing"));
    EXPECT_TRUE(Logger::CapturedContains("moved it aside to " + dir.File(aside)));
    // Both rows from SaveSomething are still in the file set aside; only the key to open them is
    // gone.
    EXPECT_EQ(StoreSql(dir.File(aside)).Int("SELECT count(*) FROM prefs"), 2);
    EXPECT_TRUE(dir.NamesStartingWith("store.key.damaged").empty());  // there was nothing to keep

    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    EXPECT_EQ(ReadWholeFile(KeyPath()).size(), 32u);
    store->SetInt("I_coin", 1);
    store->Commit();
    EXPECT_EQ(store->GetInt("I_coin", 5000), 1);
}

TEST_F(SqlitePrefStoreTest, KeyFileOfTheWrongSizeIsMovedAsideWithTheDatabase) {
    SaveSomething();
    // Ten bytes in place of the 32 a key has, so the length alone gives it away.
    const std::vector<uint8_t> shortKey(10, 7);
    WriteWholeFile(KeyPath(), shortKey);

    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    const std::string aside = OnlyDatabaseAside();
    const std::string suffix = aside.substr(std::string("prefs.db").size());
    EXPECT_TRUE(Logger::CapturedContains("is of the wrong size"));
    EXPECT_EQ(ReadWholeFile(dir.File("store.key" + suffix)), shortKey);
    EXPECT_EQ(ReadWholeFile(KeyPath()).size(), 32u);
    // The saved value was true, so getting the default false shows that a fresh store is in use.
    EXPECT_FALSE(store->GetBool("isIntroOnce", false));
}

TEST_F(SqlitePrefStoreTest, KeyFileThatDoesNotOpenTheValuesMovesTheDatabaseAside) {
    SaveSomething();
    std::vector<uint8_t> otherKey(32);
    // A well-formed key of 32 bytes that is simply a different one; the largest byte is 31 * 7 + 1
    // = 218. Neither its size nor its presence looks wrong, so the mismatch shows only when a
    // saved value is tried with it.
    for (size_t i = 0; i < otherKey.size(); ++i) otherKey[i] = static_cast<uint8_t>(i * 7 + 1);
    WriteWholeFile(KeyPath(), otherKey);

    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    const std::string aside = OnlyDatabaseAside();
    const std::string suffix = aside.substr(std::string("prefs.db").size());
    EXPECT_TRUE(Logger::CapturedContains("does not open"));
    EXPECT_EQ(ReadWholeFile(dir.File("store.key" + suffix)), otherKey);
    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    EXPECT_EQ(LinesMentioning("I_coin"), 0);  // not one damaged value per key: the whole file went aside
}

TEST_F(SqlitePrefStoreTest, MissingKeyFileWithNothingSavedJustMakesANewKey) {
    // Creates the database and key and closes them again without saving a value.
    Open().reset();
    ASSERT_EQ(unlink(KeyPath().c_str()), 0);
    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    // With no sealed values, a new key makes nothing unreadable, so there is no reason to set the
    // database aside.
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.damaged").empty());
    store->SetInt("I_coin", 2);
    store->Commit();
    store.reset();
    EXPECT_EQ(Open()->GetInt("I_coin", 0), 2);
}

TEST_F(SqlitePrefStoreTest, KeyFileReadableByOthersIsNarrowed) {
    Open().reset();
    // Adds read permission for group and others, which the next opening must take away again and
    // report.
    ASSERT_EQ(chmod(KeyPath().c_str(), 0644), 0);
    auto store = Open();
    EXPECT_EQ(FileMode(KeyPath()), 0600);
    EXPECT_TRUE(Logger::CapturedContains("was readable by others"));
}

TEST_F(SqlitePrefStoreTest, KeyFileCanLiveElsewhere) {
    StoreTestDir keyDir;
    // A folder of the user's is never made for a key: under a missing one, no key and no store.
    EXPECT_FALSE(SqlitePrefStore::Open(dir.Path(), keyDir.File("keys/turret.key"))->IsOpen());
    // The missing parent folder was not created along the way.
    EXPECT_EQ(FileMode(keyDir.File("keys")), -1);
    const std::string keyFile = keyDir.File("turret.key");
    {
        auto store = SqlitePrefStore::Open(dir.Path(), keyFile);
        EXPECT_EQ(store->KeyFilePath(), keyFile);
        store->SetInt("I_coin", 31);
        store->Commit();
    }
    EXPECT_EQ(ReadWholeFile(keyFile).size(), 32u);
    // With a key file named elsewhere, none may appear at the default place beside the database.
    EXPECT_EQ(FileMode(KeyPath()), -1);
    EXPECT_EQ(SqlitePrefStore::Open(dir.Path(), keyFile)->GetInt("I_coin", 0), 31);

    // Without it the values cannot be opened: the database goes aside rather than under a new key.
    auto store = Open();
    EXPECT_EQ(store->GetInt("I_coin", 0), 0);
    // Called for its own check that exactly one database went aside; the returned name is not
    // needed.
    OnlyDatabaseAside();
}

TEST_F(SqlitePrefStoreTest, UnusableFolderGivesAClosedStoreThatNeverCrashes) {
    // A plain file stands where the folder should be, so nothing can be created beneath it.
    WriteWholeFile(dir.File("not-a-folder"), {1});
    auto store = SqlitePrefStore::Open(dir.File("not-a-folder"));
    EXPECT_FALSE(store->IsOpen());
    EXPECT_TRUE(Logger::CapturedContains("not-a-folder"));
    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    EXPECT_TRUE(store->GetBool("EffectOn", true));
    EXPECT_FALSE(store->HasKey("I_coin"));
    EXPECT_EQ(store->Health(), PrefStoreHealth::Unavailable);
    // This run goes on with what it changes, in memory only.
    store->SetInt("I_coin", 1);
    store->SetBool("EffectOn", false);
    store->Commit();
    // A closed store still remembers this run's changes, so the getter returns 1 and no longer the
    // default.
    EXPECT_EQ(store->GetInt("I_coin", 5000), 1);
    store->DeleteAll();
    // DeleteAll has to clear the values held in memory too, which brings the default back.
    EXPECT_EQ(store->GetInt("I_coin", 5000), 5000);
    EXPECT_TRUE(Logger::CapturedContains("kept in memory only and not saved"));
}
}  // namespace
