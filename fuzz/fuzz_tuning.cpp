// The tuning reader on any text: refuse or accept, never crash; a refusal names the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/config/json_guard.h"
#include "game/config/tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<nlohmann::json> doc = ParseConfigJson(text, "tuning.json", error);
    if (!doc) return error.rfind("tuning.json: ", 0) == 0 ? 0 : (std::abort(), 0);
    if (!Tuning::FromJson("tuning.json", *doc, error) && error.find("tuning.json") == std::string::npos)
        std::abort();
    return 0;
}
