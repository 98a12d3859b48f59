#pragma once
// Reads typed fields out of a parsed config file and collects one clear message per bad field:
// "<file>: field 'turret.f_reloadTime': expected ..., found ...". Loaders read every field they need,
// then refuse the whole file if any message was collected, so the game never runs on half a table.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ConfigReader {
  public:
    ConfigReader(std::string file, const nlohmann::json& root) : file_(std::move(file)), root_(root) {}

    /// Dotted path ("window.width"); null when absent.
    const nlohmann::json* Find(std::string_view path) const;

    std::string String(std::string_view path, std::string_view expected = "a non-empty text");
    std::optional<std::string> OptionalString(std::string_view path);
    int Int(std::string_view path, long long min, long long max);
    float Float(std::string_view path, double min, double max);
    std::vector<std::string> StringArray(std::string_view path, size_t count);
    std::vector<int> IntArray(std::string_view path, size_t count, long long min, long long max);
    std::vector<float> FloatArray(std::string_view path, size_t count, double min, double max);

    /// Adds a message for a field that is present but fails a rule of the caller's own.
    void Fail(std::string_view path, std::string_view expected, std::string_view found);
    /// Every field of the object at `path` must be one of `known` (or start with '_', a comment).
    void OnlyKnownFields(std::string_view path, const std::vector<std::string_view>& known);

    bool Ok() const { return errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    /// All messages, one per line.
    std::string Message() const;

    /// A short description of a value for messages: its JSON text, cut to a readable length.
    static std::string Describe(const nlohmann::json& value);

  private:
    const nlohmann::json* Require(std::string_view path, std::string_view expected);
    /// A section on the way to `path` that is there but not an object: reported once, as the section.
    bool SectionIsNotAnObject(std::string_view path);

    std::string file_;
    const nlohmann::json& root_;
    std::vector<std::string> errors_;
    std::vector<std::string> wrongSections_;
};

/// The largest configuration file read (settings, tuning, weapon tuning); the shipped ones hold a few KB.
inline constexpr std::size_t kMaxConfigFileBytes = 1u << 20;

/// Parses a JSON file; on failure returns nothing and sets `error` ("<file>: cannot be read (why)" or
/// "<file>: field '<where it stopped>': expected valid JSON, found <parser message with line and column>";
/// numbers that do not fit and too deep nesting are refused the same way). Only a plain file of at most
/// kMaxConfigFileBytes is read: a FIFO or a device such as /dev/zero is refused at once.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error);
