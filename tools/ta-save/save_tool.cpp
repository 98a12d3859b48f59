/*
 * Runs one command of a small command line tool that dumps, reads or sets the saved values of a
 * data folder. The work goes from cheap to costly: arguments and the new value are checked first,
 * with exit code 2, and then the folder, the store file, the lock and the opening of the store,
 * with exit code 1. Results go to `out` and messages to `err`, so nothing is printed here. The
 * lock is taken before the store is opened and held until the command is over.
 */
#include "save_tool.h"

#include <sys/stat.h>

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "engine/store/data_dir_lock.h"
#include "engine/store/sqlite_pref_store.h"
#include "game/saved/saved_key_table.h"

namespace {
constexpr const char* kUsage =
    "usage: ta-save [--key-file FILE] DATA_DIR dump\n"
    "       ta-save [--key-file FILE] DATA_DIR get KEY\n"
    "       ta-save [--key-file FILE] DATA_DIR set KEY VALUE   (a key of the game, with a value of its "
    "type:\n"
    "                                                       a whole number, or true or false)\n";

// stat follows symbolic links, so a link to a folder counts; a path that cannot be looked at
// counts as no folder.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A flag is kept as 0 or 1 in `number`, with `isBool` telling it from a plain whole number.
struct Value {
    bool isBool = false;
    int number = 0;
};

// Expects a fresh `value`, since the number path leaves `isBool` as it finds it. On failure
// `value` is untouched.
bool ParseValue(const std::string& text, Value& value) {
    if (text == "true" || text == "false") {
        value.isBool = true;
        value.number = text == "true";
        return true;
    }
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12x" stops at the x and fails, as do "", "+5" and " 5".
    // Parsing into long long lets 3000000000 be read and then refused by the range check rather
    // than cut down to an int.
    if (ec != std::errc() || at != end || number < INT_MIN || number > INT_MAX) return false;
    value.number = static_cast<int>(number);
    return true;
}

// A damaged value becomes JSON null, so it cannot be mistaken for a 0 or false.
nlohmann::json AsJson(const SqlitePrefStore::StoredValue& v) {
    if (!v.readable) return nullptr;
    return v.isBool ? nlohmann::json(v.value != 0) : nlohmann::json(v.value);
}
}  // namespace

int RunSaveTool(const std::vector<std::string>& argsIn, std::string& out, std::string& err) {
    std::vector<std::string> args = argsIn;
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out = kUsage;
        return 0;
    }
    SqliteStoreOptions options;
    options.existingOnly = true;
    // The option counts only in first place. Once it and its file are removed, the folder is
    // args[0] and the command args[1] in both forms.
    if (args.size() >= 2 && args[0] == "--key-file") {
        options.keyFile = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool shapeOk = (args.size() == 2 && args[1] == "dump") || (args.size() == 3 && args[1] == "get") ||
                         (args.size() == 4 && args[1] == "set");
    if (!shapeOk) {
        err = kUsage;
        return 2;
    }
    const std::string& dataDir = args[0];
    const std::string& command = args[1];
    Value value;
    if (command == "set") {
        // Only the game's own keys, each with the type the game reads it as: a value the game would
        // quarantine on reading (a boolean balance, a numbered flag) is never written.
        const std::string& key = args[2];
        const SavedKeys::KeyInfo* info = SavedKeys::FindKey(key);
        if (!info) {
            err = "ta-save: \"" + key + "\" is not a key of the game\n";
            return 2;
        }
        const bool wantsBool = info->type == SavedKeys::ValueType::Bool;
        // The text decides the type, and it must match the key's: 1 is refused for a flag, and
        // true for a number.
        if (!ParseValue(args[3], value) || value.isBool != wantsBool) {
            err = "ta-save: \"" + key + "\" takes " + (wantsBool ? "true or false" : "a whole number") +
                  ", not " + args[3] + "\n";
            return 2;
        }
    }
    if (!IsFolder(dataDir)) {
        err = "ta-save: " + dataDir + ": no such data folder\n";
        return 1;
    }
    // Nothing is made in a folder without a store, not even the lock file.
    const std::string dbPath = dataDir + "/" + SqlitePrefStore::kDatabaseName;
    if (const FileProblem problem = InspectPath(dbPath); problem != FileProblem::None) {
        err =
            "ta-save: the store in " + dataDir + " cannot be used: " + dbPath + " " +
            (problem == FileProblem::Failed ? std::string("cannot be looked at") : DescribeProblem(problem)) +
            "\n";
        return 1;
    }
    std::string lockError;
    // Only Held goes on, and each return after this switch has to release the lock.
    switch (DataDirLock::Acquire(dataDir, lockError)) {
        case DataDirLock::Result::Held:
            break;
        case DataDirLock::Result::InUse:
            err = "ta-save: " + dataDir + " is in use by a running game; quit it first\n";
            return 1;
        case DataDirLock::Result::Failed:
            err = "ta-save: " + lockError + "\n";
            return 1;
    }
    auto store = SqlitePrefStore::Open(dataDir, options);
    if (!store->IsOpen()) {
        err = "ta-save: the store in " + dataDir + " cannot be used: " + store->Problem() + "\n";
        DataDirLock::Release();
        return 1;
    }
    int code = 0;
    if (command == "dump") {
        // The ordered type keeps the keys in the order AllValues gives them.
        nlohmann::ordered_json dump = nlohmann::ordered_json::object();
        for (const auto& v : store->AllValues()) {
            dump[v.key] = AsJson(v);
            // A damaged value does not stop the dump: the rest is still written to `out`, with one
            // message per bad key and exit code 1.
            if (!v.readable) {
                err += "ta-save: the value of \"" + v.key + "\" is damaged\n";
                code = 1;
            }
        }
        out = dump.dump(2) + "\n";
    } else if (command == "get") {
        const std::string& key = args[2];
        // Start from "not found"; only a readable match clears the message and the code.
        code = 1;
        err = "ta-save: no key \"" + key + "\"\n";
        for (const auto& v : store->AllValues()) {
            if (v.key != key) continue;
            if (v.readable) {
                out = AsJson(v).dump() + "\n";
                err.clear();
                code = 0;
            } else {
                err = "ta-save: the value of \"" + key + "\" is damaged\n";
            }
        }
    } else {
        const std::string& key = args[2];
        if (value.isBool) {
            store->SetBool(key, value.number != 0);
        } else {
            store->SetInt(key, value.number);
        }
        // A failed write shows only in Health, so it is asked after the commit.
        store->Commit();
        if (store->Health() != PrefStoreHealth::Ok) {
            err = "ta-save: \"" + key + "\" could not be saved (see the lines above)\n";
            code = 1;
        }
    }
    // The store goes first, so that its teardown still happens under the lock.
    store.reset();
    DataDirLock::Release();
    return code;
}
