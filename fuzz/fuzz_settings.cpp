// The settings reader on any text: as a whole settings file, and as a --settings file laid over the
// shipped one. It must refuse or accept, never crash, and every refusal names the file.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/config/json_guard.h"
#include "game/config/settings.h"

namespace {
const nlohmann::json& Shipped() {
    static const nlohmann::json doc = [] {
        std::ifstream in(Settings::ShippedPath());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto parsed = ParseConfigJson(text.str(), "settings.json", error);
        if (!parsed) std::abort();
        return *parsed;
    }();
    return doc;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<nlohmann::json> doc = ParseConfigJson(text, "mine.json", error);
    if (!doc) {
        if (error.rfind("mine.json: ", 0) != 0) std::abort();
        return 0;
    }
    if (!Settings::FromJson("mine.json", *doc, error) && error.find("mine.json") == std::string::npos)
        std::abort();
    if (doc->is_object()) {
        nlohmann::json merged = Shipped();
        merged.merge_patch(*doc);
        Settings::FromJson("mine.json", merged, error);
    }
    return 0;
}
