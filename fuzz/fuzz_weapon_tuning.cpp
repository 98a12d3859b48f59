// The weapon tuning reader on any text: refuse or accept, never crash; a refusal names the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/config/weapon_tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!WeaponTuning::Parse(text, "weapon_tuning.json", error) &&
        error.rfind("weapon_tuning.json: ", 0) != 0)
        std::abort();
    return 0;
}
