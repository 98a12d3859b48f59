#include "game/services/sound_prefs.h"

#include <map>
#include <string>

namespace {
std::map<std::string, bool, std::less<>>& Table() {
    static std::map<std::string, bool, std::less<>> table;
    return table;
}
}  // namespace

namespace SoundPrefs {
bool GetBool(std::string_view key, bool defaultValue) {
    auto it = Table().find(key);
    return it == Table().end() ? defaultValue : it->second;
}
void SetBool(std::string_view key, bool value) { Table()[std::string(key)] = value; }
void Clear() { Table().clear(); }
}  // namespace SoundPrefs
