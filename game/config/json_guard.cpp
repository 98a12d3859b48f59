#include "game/config/json_guard.h"

#include <vector>

#include <fmt/format.h>

namespace {
using nlohmann::json;

// Follows where the parser is, so that an error can name the field; refuses to go deeper than the limit.
class GuardSax final : public nlohmann::json_sax<json> {
  public:
    std::string problem;  ///< "expected ..., found ..."
    std::string at;       ///< the field where the parse stopped

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        frames_.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
        at = Path();
        if (e.id == 406) {
            problem = fmt::format("expected a number that fits, found {}", token);
        } else {
            std::string what = e.what();
            // "[json.exception.parse_error.101] parse error at line 1, column 3: ..." reads better without
            // its tag.
            if (const size_t close = what.find("] "); close != std::string::npos)
                what = what.substr(close + 2);
            problem = "expected valid JSON, found " + what;
        }
        return false;
    }

  private:
    struct Frame {
        bool isArray = false;
        std::string key;
        size_t index = 0;
    };

    // Cut to a readable length: the start of a deep path says where it went wrong.
    std::string Path() const {
        std::string path = FullPath();
        constexpr size_t kLimit = 80;
        if (path.size() > kLimit) path = path.substr(0, kLimit) + "...";
        return path;
    }
    std::string FullPath() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                path += fmt::format("[{}]", frame.index);
            } else if (!frame.key.empty()) {
                if (!path.empty()) path += '.';
                path += frame.key;
            }
        }
        return path;
    }
    bool Value() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
        return true;
    }
    bool Open(bool isArray) {
        if (static_cast<int>(frames_.size()) >= kMaxJsonDepth) {
            at = Path();
            problem =
                fmt::format("expected at most {} levels of nesting, found deeper nesting", kMaxJsonDepth);
            return false;
        }
        frames_.push_back({isArray, {}, 0});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return Value();
    }

    std::vector<Frame> frames_;
};
}  // namespace

std::optional<json> ParseConfigJson(const std::string& text, const std::string& file, std::string& error) {
    GuardSax guard;
    const bool sound = json::sax_parse(text, &guard, json::input_format_t::json, /*strict=*/true,
                                       /*ignore_comments=*/false);
    if (!sound) {
        if (guard.problem.empty()) guard.problem = "expected valid JSON, found a text that is not";
        error = fmt::format("{}: field '{}': {}", file, guard.at.empty() ? "(top level)" : guard.at,
                            guard.problem);
        return std::nullopt;
    }
    // The text passed the guard, so this parse cannot fail; the catch is only a last line of defence.
    try {
        return json::parse(text, nullptr, true, /*ignore_comments=*/false);
    } catch (const json::exception& e) {
        error = fmt::format("{}: field '(top level)': expected valid JSON, found {}", file, e.what());
        return std::nullopt;
    }
}
