#pragma once
// Parsing a config text without letting it crash the game: a first pass over the text (no tree is built)
// stops at the first syntax error, at a number that does not fit (1e999) and at nesting deeper than any
// config file needs, and names the field where it stopped. Only a text that passes is parsed into a tree,
// so nothing later (printing, merging) recurses deeper than the limit.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

inline constexpr int kMaxJsonDepth = 32;

/// The parsed text, or nothing with `error` in the form
/// "<file>: field '<path>': expected ..., found ...".
std::optional<nlohmann::json> ParseConfigJson(const std::string& text, const std::string& file,
                                              std::string& error);
