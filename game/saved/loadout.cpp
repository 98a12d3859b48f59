/*
 * Turns a loadout text into turret types and levels, then makes the saved game match it.
 * ParseLoadout checks the whole text before anything is applied: the part after '@' first, then
 * the eight types, stopping at the first error with a message. ApplyLoadout works through the live
 * managers, buying a fresh inventory entry for each mounted type and writing memory and store
 * together. It ends with a reload of the turret manager, which must come after the assist level is
 * saved.
 */
#include "game/saved/loadout.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"

namespace {
// Accepts a text only if all of it is one decimal int. from_chars stops at the first foreign
// character, so "3x" fails on ptr != end, while 99999999999 fails on ec as out of range. A leading
// minus is taken, which the -1 of an empty slot needs; a leading plus or space is not.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::optional<Loadout> ParseLoadout(std::string_view spec, std::string& error) {
    const std::string range = "1.." + std::to_string(Loadout::kMaxLevel);
    const std::string expected =
        "expected eight turret types -1..9 separated by commas, optionally followed by "
        "@level (" +
        range + ") and then ,hp=H and ,assist=A (" + range + "), e.g. 0,0,-1,-1,-1,-1,-1,9@3,hp=5,assist=2";
    Loadout loadout;
    std::string_view types = spec;
    if (const size_t at = spec.find('@'); at != std::string_view::npos) {
        types = spec.substr(0, at);
        std::string_view rest = spec.substr(at + 1);
        const size_t comma = rest.find(',');
        // With no comma, `comma` is npos and substr takes everything left, so "@3" yields "3" and
        // "@3,hp=5" yields "3" as well.
        const std::string_view levelText = rest.substr(0, comma);
        const std::optional<int> level = WholeNumber(levelText);
        if (!level || *level < 1 || *level > Loadout::kMaxLevel) {
            error = "--loadout '" + std::string(spec) + "': bad level '" + std::string(levelText) + "'; " +
                    expected;
            return std::nullopt;
        }
        loadout.level = *level;
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        // Each pass cuts one item off the front of `rest`, so hp and assist may come in either
        // order and either may be absent.
        while (!rest.empty()) {
            const size_t next = rest.find(',');
            const std::string_view item = rest.substr(0, next);
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
            const size_t eq = item.find('=');
            const std::string_view field = item.substr(0, eq);
            std::optional<int>* target = field == "hp"       ? &loadout.hpLevel
                                         : field == "assist" ? &loadout.assistLevel
                                                             : nullptr;
            // Has to come before the value is read: without '=', eq + 1 wraps round to 0 and the
            // value text would be the whole item. has_value() is what catches a field given twice.
            if (!target || eq == std::string_view::npos || target->has_value()) {
                error = "--loadout '" + std::string(spec) + "': unknown or repeated field '" +
                        std::string(item) + "'; " + expected;
                return std::nullopt;
            }
            const std::optional<int> value = WholeNumber(item.substr(eq + 1));
            if (!value || *value < 1 || *value > Loadout::kMaxLevel) {
                error = "--loadout '" + std::string(spec) + "': bad " + std::string(field) + " level '" +
                        std::string(item.substr(eq + 1)) + "' (" + range + ")";
                return std::nullopt;
            }
            *target = *value;
        }
    }
    size_t slot = 0;
    size_t start = 0;
    // Splits by hand so that empty parts are seen: "0,,1", a trailing comma and an empty text each
    // produce an empty part, which WholeNumber refuses.
    while (true) {
        const size_t comma = types.find(',', start);
        const std::string_view part =
            types.substr(start, comma == std::string_view::npos ? types.npos : comma - start);
        const std::optional<int> type = WholeNumber(part);
        // The slot count is tested first, so a ninth part is reported as one too many whatever it
        // contains, and the write below never passes the end of the array.
        if (slot >= loadout.types.size() || !type || !TurretType::IsTypeOrNone(*type)) {
            error = "--loadout '" + std::string(spec) + "': " +
                    (slot >= loadout.types.size()
                         ? std::string("more than eight slots")
                         : "bad turret type '" + std::string(part) + "' for slot " + std::to_string(slot)) +
                    "; " + expected;
            return std::nullopt;
        }
        loadout.types[slot++] = *type;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Only too few parts can get this far; "0,0@3" ends the loop with slot at 2.
    if (slot != loadout.types.size()) {
        error =
            "--loadout '" + std::string(spec) + "': " + std::to_string(slot) + " slots given; " + expected;
        return std::nullopt;
    }
    return loadout;
}

void ApplyLoadout(const Loadout& loadout) {
    TurretDataManager* turrets = TurretDataManager::Instance;
    PlayerDataManager* player = PlayerDataManager::Instance;
    if (!turrets || !player) {
        LogWarning("--loadout: the data managers are not loaded; loadout not applied");
        return;
    }
    PrefStore& store = PrefStore::Current();
    // The ship's array may be shorter than the loadout's; types beyond its end are not bought.
    const size_t slots = std::min(loadout.types.size(), player->i_player_turret_equipped_index.size());
    for (size_t s = 0; s < slots; ++s) {
        const int type = loadout.types[s];
        int entry = TurretType::kNone;
        if (type != TurretType::kNone) {
            // A new turret takes the next inventory index, which is the count before the purchase:
            // with 3 owned, the entry is 3 and the count must then be 4. If the count has not
            // moved by exactly one, the slot keeps what it had in both memory and store.
            entry = turrets->i_countTurret;
            turrets->BUYNEWTurret(type);
            if (turrets->i_countTurret != entry + 1) continue;  // refused and logged by the manager
            // A bought turret starts at level 1, so level 3 takes two upgrades and level 1 takes
            // none.
            for (int lv = 1; lv < loadout.level; ++lv) turrets->UpgradeTurret(entry);
        }
        // As the slot editor does it: both arrays and both keys, the type first.
        const int slot = static_cast<int>(s);
        player->i_player_turret_equipped_index[s] = type;
        store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, slot), type);
        player->i_player_turret_equipped_upgradebutton_index[s] = entry;
        store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, slot), entry);
    }
    // PlayerUpgradeSave writes both levels, so one not given in the loadout is stored again with
    // its current value. The hit points are derived from the level and have to be worked out
    // afterwards.
    if (loadout.hpLevel || loadout.assistLevel) {
        if (loadout.hpLevel) player->i_playerHPLv = *loadout.hpLevel;
        if (loadout.assistLevel) player->i_playerAssistLv = *loadout.assistLevel;
        player->PlayerUpgradeSave();
        player->PlayerHPSetting();
    }
    // Reloading also derives the assist damage from the assist level.
    turrets->TurretDataManagerLoading();
}
