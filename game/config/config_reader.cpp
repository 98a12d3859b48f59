/*
 * Looks fields up by dotted path in a JSON tree held by reference, checks type and range, and
 * converts them. A bad field does not stop the reading: the typed readers add a message and return
 * an empty or zero value, which looks like real data, so a caller must check Ok() before using any
 * result. Required fields go through Require, which tells a missing field from a broken section
 * above it. The messages keep the order of the calls, and Message() joins them. ReadJsonFile comes
 * first in the chain, turning a file into the tree that a reader is then built on.
 */
#include "game/config/config_reader.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/safe_file.h"
#include "game/config/json_guard.h"

namespace {
bool IsWholeNumber(const nlohmann::json& v) {
    return v.is_number_integer() || v.is_number_unsigned();
}

std::string RangeText(long long min, long long max) {
    return fmt::format("from {} to {}", min, max);
}
std::string RangeText(double min, double max) {
    return fmt::format("from {} to {}", min, max);
}
}  // namespace

// Walks one object level per dotted part: "window.width" looks up "window", then "width" inside
// it. It adds no message, so absence and a non-object on the way both come back as null. An empty
// path looks for a field with an empty name, not the root. Dots always separate, so a name that
// contains one cannot be reached.
const nlohmann::json* ConfigReader::Find(std::string_view path) const {
    const nlohmann::json* node = &root_;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const std::string_view part =
            path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(std::string(part));
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return node;
}

void ConfigReader::Fail(std::string_view path, std::string_view expected, std::string_view found) {
    errors_.push_back(fmt::format("{}: field '{}': expected {}, found {}", file_, path, expected, found));
}

// Tests each proper prefix of the path, outermost first, and never the last part itself. With
// "window": 5, asking for window.width and then window.height gives a single message about window,
// yet both calls return true so that neither field is also reported as missing.
bool ConfigReader::SectionIsNotAnObject(std::string_view path) {
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
        const std::string_view section = path.substr(0, dot);
        const nlohmann::json* node = Find(section);
        // An absent section is not a wrong one: false lets Require report the field as missing.
        if (!node) return false;
        if (node->is_object()) continue;
        // Once per section, however many of its fields are asked for.
        const std::string name(section);
        for (const std::string& told : wrongSections_)
            if (told == name) return true;
        wrongSections_.push_back(name);
        Fail(section, "an object", Describe(*node));
        return true;
    }
    return false;
}

const nlohmann::json* ConfigReader::Require(std::string_view path, std::string_view expected) {
    const nlohmann::json* v = Find(path);
    if (!v && !SectionIsNotAnObject(path)) Fail(path, expected, "nothing (the field is missing)");
    return v;
}

std::string ConfigReader::String(std::string_view path, std::string_view expected) {
    const nlohmann::json* v = Require(path, expected);
    if (!v) return {};
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
        Fail(path, expected, Describe(*v));
        return {};
    }
    return v->get<std::string>();
}

std::optional<std::string> ConfigReader::OptionalString(std::string_view path) {
    const nlohmann::json* v = Find(path);
    // Called only for its message: an absent field is fine here, but a parent of the wrong type is
    // still an error.
    if (!v) SectionIsNotAnObject(path);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
        Fail(path, "a non-empty text or null", Describe(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

int ConfigReader::Int(std::string_view path, long long min, long long max) {
    const std::string expected = "a whole number " + RangeText(min, max);
    const nlohmann::json* v = Require(path, expected);
    if (!v) return 0;
    // The unsigned test catches values too big for long long: 18446744073709551615 converts to -1,
    // which a range starting below zero would otherwise accept.
    if (!IsWholeNumber(*v) || v->get<long long>() < min || v->get<long long>() > max ||
        (v->is_number_unsigned() && v->get<unsigned long long>() > static_cast<unsigned long long>(max))) {
        Fail(path, expected, Describe(*v));
        return 0;
    }
    // The range was checked as long long, so the caller's min and max must themselves fit in an
    // int for this cast to keep the value.
    return static_cast<int>(v->get<long long>());
}

float ConfigReader::Float(std::string_view path, double min, double max) {
    const std::string expected = "a number " + RangeText(min, max);
    const nlohmann::json* v = Require(path, expected);
    if (!v) return 0;
    // Written as "not inside the range" because a NaN fails both comparisons and is refused this
    // way. Whole numbers are accepted too, and the test runs in double before the value is
    // narrowed to float.
    if (!v->is_number() || !(v->get<double>() >= min && v->get<double>() <= max)) {
        Fail(path, expected, Describe(*v));
        return 0;
    }
    return v->get<float>();
}

std::vector<std::string> ConfigReader::StringArray(std::string_view path, size_t count) {
    const std::string expected = fmt::format("a list of {} non-empty texts", count);
    const nlohmann::json* v = Require(path, expected);
    if (!v) return {};
    if (!v->is_array() || v->size() != count) {
        // A list of the wrong length is described by its entry count, since its cut-off text might
        // not show what is wrong; anything else is shown as its value.
        Fail(path, expected, v->is_array() ? fmt::format("{} entries", v->size()) : Describe(*v));
        return {};
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) {
        const auto& e = (*v)[i];
        if (!e.is_string() || e.get_ref<const std::string&>().empty()) {
            Fail(fmt::format("{}[{}]", path, i), "a non-empty text", Describe(e));
            // The first bad entry drops the whole list, so the result has either exactly count
            // entries or none, and later bad entries are not reported in the same run.
            return {};
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::vector<int> ConfigReader::IntArray(std::string_view path, size_t count, long long min, long long max) {
    const std::string expected = fmt::format("a list of {} whole numbers {}", count, RangeText(min, max));
    const nlohmann::json* v = Require(path, expected);
    if (!v) return {};
    if (!v->is_array() || v->size() != count) {
        Fail(path, expected, v->is_array() ? fmt::format("{} entries", v->size()) : Describe(*v));
        return {};
    }
    std::vector<int> out;
    for (size_t i = 0; i < count; ++i) {
        const auto& e = (*v)[i];
        // The unsigned limit has to come before the conversions to long long, where a huge value
        // could wrap to a negative number inside the range. As in Int, the bounds must fit in an
        // int.
        if (!IsWholeNumber(e) || (e.is_number_unsigned() && e.get<unsigned long long>() > 1ULL << 62) ||
            e.get<long long>() < min || e.get<long long>() > max) {
            Fail(fmt::format("{}[{}]", path, i), "a whole number " + RangeText(min, max), Describe(e));
            return {};
        }
        out.push_back(static_cast<int>(e.get<long long>()));
    }
    return out;
}

std::vector<float> ConfigReader::FloatArray(std::string_view path, size_t count, double min, double max) {
    const std::string expected = fmt::format("a list of {} numbers {}", count, RangeText(min, max));
    const nlohmann::json* v = Require(path, expected);
    if (!v) return {};
    if (!v->is_array() || v->size() != count) {
        Fail(path, expected, v->is_array() ? fmt::format("{} entries", v->size()) : Describe(*v));
        return {};
    }
    std::vector<float> out;
    for (size_t i = 0; i < count; ++i) {
        const auto& e = (*v)[i];
        if (!e.is_number() || !(e.get<double>() >= min && e.get<double>() <= max)) {
            Fail(fmt::format("{}[{}]", path, i), "a number " + RangeText(min, max), Describe(e));
            return {};
        }
        out.push_back(e.get<float>());
    }
    return out;
}

void ConfigReader::OnlyKnownFields(std::string_view path, const std::vector<std::string_view>& known) {
    // The empty path means the top level here, which Find would not return.
    const nlohmann::json* node = path.empty() ? &root_ : Find(path);
    // A missing or mistyped section is passed over without a message; reporting it is left to the
    // typed readers.
    if (!node || !node->is_object()) return;
    for (auto it = node->begin(); it != node->end(); ++it) {
        const std::string& name = it.key();
        if (!name.empty() && name[0] == '_') continue;
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || k == name;
        // Built directly because Fail's "expected, found" form does not suit a name. An unknown
        // "widht" under "window" is shown as 'window.widht', and at the top level without the dot.
        if (!isKnown)
            errors_.push_back(fmt::format("{}: field '{}{}{}': not a known setting (a misspelt name?)", file_,
                                          path, path.empty() ? "" : ".", name));
    }
}

std::string ConfigReader::Message() const {
    std::string out;
    for (const auto& e : errors_) {
        if (!out.empty()) out += '\n';
        out += e;
    }
    return out;
}

std::string ConfigReader::Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    // Text of up to 60 bytes stays whole; longer text becomes 57 bytes plus three dots, so 60
    // again.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error) {
    std::string text;
    if (const ReadResult read = ReadRegularFile(path, kMaxConfigFileBytes, text); !read.Ok()) {
        error = path + ": cannot be read (" + read.Reason() + ")";
        return std::nullopt;
    }
    // Parse failures fill the same error string, with the path passed along to name the file.
    return ParseConfigJson(text, path, error);
}
