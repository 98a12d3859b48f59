/*
 * Writes and reads a battle recording as lines of text, each sealed with a checksum of its own
 * body. The writers (HeaderText, DeltaLine, InputLine, EndLine) all go through Seal, and Parse
 * undoes the same steps: it splits lines, checks the seal, cuts the body into tokens and reads
 * them through Fields. Parse moves through three stages: the format line, header records up to
 * "begin", then frame records up to an optional "end". A tag, token count or number format changed
 * on one side must change on the other, or recordings are refused.
 */
#include "game/replay/replay_file.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/safe_file.h"
#include "game/saved/saved_key_table.h"

namespace {
constexpr const char* kMagic = "turret-arena-replay";

uint32_t Checksum(const std::string& text) {
    uint32_t h = 2166136261u;
    // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended, so the
    // sum is the same on platforms with signed and unsigned char.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

std::string Hex(uint64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%" PRIx64, v);
    return buffer;
}
// Floats are stored as their bit pattern, not as decimals, so they read back exactly: 1.0f is
// written as 3f800000.
std::string FloatBits(float v) {
    return Hex(std::bit_cast<uint32_t>(v));
}
std::string DoubleBits(double v) {
    return Hex(std::bit_cast<uint64_t>(v));
}

// Takes 1 to 16 lower-case digits, the form Hex writes; sixteen digits fill 64 bits, so the sum
// cannot overflow. "1f" gives 1 * 16 + 15 = 31. On failure `out` is left untouched.
bool ParseHex(const std::string& token, uint64_t& out) {
    if (token.empty() || token.size() > 16) return false;
    uint64_t v = 0;
    for (char c : token) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<uint64_t>(d);
    }
    out = v;
    return true;
}
bool ParseInt(const std::string& token, long long& out) {
    if (token.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(token.c_str(), &end, 10);
    // The whole token must be consumed, so "12x" fails. A number too large for long long comes
    // back clamped to the type's limit, which leaves the callers' range checks to refuse it.
    return end && *end == '\0';
}

// These words are the file format: Parse compares against the same three and refuses any other.
const char* PhaseName(PointerPhase p) {
    switch (p) {
        case PointerPhase::Down:
            return "down";
        case PointerPhase::Move:
            return "move";
        case PointerPhase::Up:
            return "up";
    }
    return "move";
}

// Splits on runs of whitespace, so no token is ever empty, and a value containing a space would
// become two tokens and fail the token counts in Parse.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

/// Reads the tokens of one record; every method fails once, with the first problem kept.
struct Fields {
    // Held by reference: the token vector must outlive this reader.
    const std::vector<std::string>& t;
    bool ok = true;
    std::size_t Count() const { return t.size(); }
    long long Int(std::size_t i) {
        long long v = 0;
        // A missing token counts as a bad one, so callers need not check the index first. `ok` is
        // never set back to true, which lets Parse read a whole record and test it once at the
        // end.
        if (i >= t.size() || !ParseInt(t[i], v)) ok = false;
        return v;
    }
    uint64_t Bits(std::size_t i) {
        uint64_t v = 0;
        if (i >= t.size() || !ParseHex(t[i], v)) ok = false;
        return v;
    }
    float Float(std::size_t i) { return std::bit_cast<float>(static_cast<uint32_t>(Bits(i))); }
    double Double(std::size_t i) { return std::bit_cast<double>(Bits(i)); }

    // Checked reads: a value outside its range fails and names its field.
    std::string badField;
    long long IntIn(std::size_t i, long long low, long long high, const char* name) {
        const long long v = Int(i);
        // Only a number that was read properly is judged for range. "stage x" therefore clears
        // `ok` with no field named, while "stage 9" also names the field, and Parse words its two
        // messages by that difference. The value is returned either way.
        if (ok && (v < low || v > high)) Refuse(name);
        return v;
    }
    double DoubleIn(std::size_t i, double low, double high, const char* name) {
        return Within(Double(i), low, high, name);
    }
    float FloatIn(std::size_t i, float low, float high, const char* name) {
        return static_cast<float>(Within(Float(i), low, high, name));
    }
    float Finite(std::size_t i, const char* name) {
        // The bounds are infinite, so every finite value passes and only NaN and the infinities
        // are refused.
        return static_cast<float>(Within(Float(i), -HUGE_VAL, HUGE_VAL, name));
    }

  private:
    // Finite and within [low, high]; NaN and the infinities never are.
    double Within(double v, double low, double high, const char* name) {
        if (ok && !(std::isfinite(v) && v >= low && v <= high)) Refuse(name);
        return v;
    }
    void Refuse(const char* name) {
        ok = false;
        // Keeps the first field refused, the one nearest the start of the record.
        if (badField.empty()) badField = name;
    }
};

// The ranges a recording can hold. Times are seconds; a frame is a battle frame, 1 for the first.
constexpr double kMaxSeconds = 1e9;  // some thirty years of play
constexpr long long kMaxFrameCount = 1LL << 53;
constexpr int kMaxStage = 5;
constexpr int kMaxScreenSide = 16384;
constexpr float kMaxTimeScale = 1;  // the game runs at 1, or at 0 while paused
constexpr float kMaxDelta = 1;
bool IsSavedKey(std::string_view key, SavedKeys::ValueType type) {
    // A key the table does not know gives null and counts as no match, the same as a key of the
    // other type.
    const SavedKeys::KeyInfo* info = SavedKeys::FindKey(key);
    return info && info->type == type;
}
}  // namespace

float ReplayData::DeltaAt(int frame) const {
    float delta = 1.0f / 60.0f;
    // Relies on `deltas` being in ascending frame order, which Parse enforces. With entries at
    // frames 1 and 10, frame 9 uses the first and frame 10 the second. Of two entries for the same
    // frame the later one wins.
    for (const auto& [from, d] : deltas) {
        if (from > frame) break;
        delta = d;
    }
    return delta;
}

namespace ReplayFile {

std::string Seal(const std::string& text) {
    char sum[16];
    // The sum is padded to eight digits so that the seal has a fixed length: " #" and 8 digits
    // make the 10 characters Parse expects. It covers the text alone, without the mark or the
    // newline.
    std::snprintf(sum, sizeof sum, "%08x", Checksum(text));
    return text + " #" + sum + "\n";
}

std::string HeaderText(const ReplayData& d) {
    std::string out = Seal(std::string(kMagic) + " " + std::to_string(ReplayData::kVersion));
    // Build and tuning must each be a single word without spaces, since Parse accepts exactly two
    // tokens here.
    out += Seal("build " + d.build);
    out += Seal("tuning " + d.tuning);
    out += Seal("seed " + std::to_string(d.seed));
    out += Seal("random " + Hex(d.randomState));
    out += Seal("stage " + std::to_string(d.stage));
    out += Seal(std::string("flags ") + (d.autoplay ? "1" : "0") + " " + (d.exitOnResults ? "1" : "0"));
    out += Seal("clock " + std::to_string(d.startFrame) + " " + DoubleBits(d.time) + " " +
                DoubleBits(d.unscaledTime) + " " + DoubleBits(d.fixedAccumulator) + " " +
                FloatBits(d.timeScale) + " " + FloatBits(d.deltaTime) + " " + FloatBits(d.unscaledDeltaTime));
    out += Seal("screen " + std::to_string(d.screenWidth) + " " + std::to_string(d.screenHeight));
    // Keys must be in the SavedKeys table with the matching type, or Parse refuses the recording.
    for (const auto& [key, value] : d.savedInts) out += Seal("int " + key + " " + std::to_string(value));
    for (const auto& [key, value] : d.savedBools) out += Seal("bool " + key + " " + (value ? "1" : "0"));
    // Has to come last: Parse treats everything after it as frame records.
    out += Seal("begin");
    return out;
}

std::string DeltaLine(int frame, float delta) {
    return Seal("dt " + std::to_string(frame) + " " + FloatBits(delta));
}

std::string InputLine(const ReplayInput& in) {
    switch (in.kind) {
        case ReplayInput::Kind::Back:
            return Seal("back " + std::to_string(in.frame));
        case ReplayInput::Kind::FocusLost:
            return Seal("focus " + std::to_string(in.frame));
        case ReplayInput::Kind::Pointer:
            break;
    }
    return Seal("ptr " + std::to_string(in.frame) + " " + PhaseName(in.pointer.phase) + " " +
                std::to_string(in.pointer.pointerId) + " " + FloatBits(in.pointer.position.x) + " " +
                FloatBits(in.pointer.position.y));
}

std::string EndLine(int frame, uint64_t hash) {
    return Seal("end " + std::to_string(frame) + " " + Hex(hash));
}

std::optional<ReplayData> Parse(const std::string& text, std::string& error) {
    ReplayData d;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        // Only a line that ends in a newline is taken, because a cut line could not be told from a
        // complete one by its text alone.
        if (nl == std::string::npos) {
            d.tornLastLine = true;  // written up to a crash: everything before it stands
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    // Gives the message a line number counted from 1 and returns nullopt, so a caller can report
    // and leave in one statement.
    auto fail = [&](std::size_t line, const std::string& why) {
        error = "line " + std::to_string(line + 1) + ": " + why;
        return std::nullopt;
    };
    if (lines.empty()) {
        error = text.empty() ? "empty file, not a replay" : "line 1: not a replay file";
        return std::nullopt;
    }
    bool begun = false;
    bool sawBuild = false, sawTuning = false, sawSeed = false, sawRandom = false, sawStage = false,
         sawClock = false;
    int lastFrame = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // Searches from the end, so a " #" inside the body does not hide the real seal. The length
        // test then demands exactly eight digits after it.
        const std::size_t mark = line.rfind(" #");
        uint64_t sum = 0;
        // A bad seal on the first line means some other kind of file; on a later line it means a
        // damaged recording.
        if (mark == std::string::npos || line.size() - mark != 10 || !ParseHex(line.substr(mark + 2), sum))
            return n == 0 ? fail(n, "not a replay file") : fail(n, "damaged (no checksum)");
        const std::string body = line.substr(0, mark);
        if (Checksum(body) != sum)
            return n == 0 ? fail(n, "not a replay file") : fail(n, "damaged (checksum does not match)");
        const std::vector<std::string> t = Tokens(body);
        Fields f{t, true, {}};
        if (t.empty()) return fail(n, "damaged (empty record)");
        const std::string& tag = t[0];
        if (n == 0) {
            if (tag != kMagic || t.size() != 2) return fail(n, "not a replay file");
            // The version is settled before any other record is read, since their layout depends
            // on it. A file marked 2 is refused with both numbers in the message.
            if (f.Int(1) != ReplayData::kVersion || !f.ok)
                return fail(n, "replay format " + t[1] + ", this build reads format " +
                                   std::to_string(ReplayData::kVersion));
            continue;
        }
        // Header records may come in any order. A repeated single value overwrites the earlier
        // one, while "int" and "bool" records add up. "flags" and "screen" may be absent and then
        // keep the defaults of ReplayData.
        if (!begun) {
            if (tag == "build" && t.size() == 2) {
                d.build = t[1];
                sawBuild = true;
            } else if (tag == "tuning" && t.size() == 2) {
                d.tuning = t[1];
                sawTuning = true;
            } else if (tag == "seed" && t.size() == 2) {
                // The seed is decimal, unlike the random state. Digits are checked by hand because
                // strtoull would also accept a sign; 20 is the length of the largest 64-bit value,
                // 18446744073709551615.
                if (t[1].empty() || t[1].size() > 20 ||
                    t[1].find_first_not_of("0123456789") != std::string::npos)
                    return fail(n, "damaged (bad seed)");
                d.seed = std::strtoull(t[1].c_str(), nullptr, 10);
                sawSeed = true;
            } else if (tag == "random" && t.size() == 2) {
                d.randomState = f.Bits(1);
                sawRandom = true;
            } else if (tag == "stage" && t.size() == 2) {
                d.stage = static_cast<int>(f.IntIn(1, 0, kMaxStage, "stage"));
                sawStage = true;
            } else if (tag == "flags" && t.size() == 3) {
                d.autoplay = f.Int(1) != 0;
                d.exitOnResults = f.Int(2) != 0;
            } else if (tag == "clock" && t.size() == 8) {
                // Values are stored before they are judged; the checks after this chain leave the
                // function on a bad one, so it never reaches the caller.
                d.startFrame = static_cast<uint64_t>(f.IntIn(1, 0, kMaxFrameCount, "start frame"));
                d.time = f.DoubleIn(2, 0, kMaxSeconds, "time");
                d.unscaledTime = f.DoubleIn(3, 0, kMaxSeconds, "unscaled time");
                // Less than one fixed step is ever left over between frames.
                d.fixedAccumulator = f.DoubleIn(4, 0, 1, "fixed-step accumulator");
                d.timeScale = f.FloatIn(5, 0, kMaxTimeScale, "time scale");
                d.deltaTime = f.FloatIn(6, 0, kMaxDelta, "frame delta");
                d.unscaledDeltaTime = f.FloatIn(7, 0, kMaxDelta, "unscaled frame delta");
                sawClock = true;
            } else if (tag == "screen" && t.size() == 3) {
                d.screenWidth = static_cast<int>(f.IntIn(1, 0, kMaxScreenSide, "screen width"));
                d.screenHeight = static_cast<int>(f.IntIn(2, 0, kMaxScreenSide, "screen height"));
            } else if ((tag == "int" || tag == "bool") && t.size() == 3 &&
                       !IsSavedKey(t[1],
                                   tag == "int" ? SavedKeys::ValueType::Int : SavedKeys::ValueType::Bool)) {
                // Only the game's own keys, with their own types, go into the store the battle starts from.
                return fail(n, "damaged (saved value '" + t[1] + "' is not a " + tag + " key of the game)");
            } else if (tag == "int" && t.size() == 3) {
                // The branch above has already turned away unknown and wrongly typed keys, so only
                // the value is left to check here.
                d.savedInts.emplace_back(t[1],
                                         static_cast<int>(f.IntIn(2, INT32_MIN, INT32_MAX, "saved value")));
            } else if (tag == "bool" && t.size() == 3) {
                d.savedBools.emplace_back(t[1], f.Int(2) != 0);
            } else if (tag == "begin" && t.size() == 1) {
                if (!(sawBuild && sawTuning && sawSeed && sawRandom && sawStage && sawClock))
                    return fail(n,
                                "the header misses the build, tuning, seed, random, stage or clock record");
                begun = true;
            } else {
                return fail(n, "damaged (unexpected header record '" + tag + "')");
            }
            // Tested before `ok`, because a range failure clears both and would otherwise lose the
            // name of its field.
            if (!f.badField.empty())
                return fail(n, "damaged (" + f.badField + " out of range in '" + tag + "')");
            if (!f.ok) return fail(n, "damaged (bad value in '" + tag + "')");
            continue;
        }
        if (d.endFrame) return fail(n, "damaged (a record after the end)");
        // Every record after "begin" carries its frame as the second token, so it is checked once
        // here for all kinds; a record without one fails as well. Equal frames are allowed, as one
        // frame can take several inputs: 5, 5, 7 passes and 5, 4 is refused.
        const long long frameRead = f.Int(1);
        if (!f.ok || frameRead < 1 || frameRead < lastFrame)
            return fail(n, "damaged (bad or out-of-order frame)");
        // This limit also makes the narrowing to int below lossless.
        if (frameRead > ReplayData::kMaxFrame)
            return fail(n, "damaged (frame " + t[1] + " beyond the last a replay may hold, " +
                               std::to_string(ReplayData::kMaxFrame) + ")");
        const int frame = static_cast<int>(frameRead);
        if (tag == "dt" && t.size() == 3) {
            const float delta = f.Float(2);
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // too. An unreadable token reads as 0, passes here and is caught by the `ok` test
            // below.
            if (!(delta >= 0 && delta <= 1)) return fail(n, "damaged (frame delta out of range)");
            d.deltas.emplace_back(frame, delta);
        } else if ((tag == "back" || tag == "focus") && t.size() == 2) {
            d.inputs.push_back(
                {frame, tag == "back" ? ReplayInput::Kind::Back : ReplayInput::Kind::FocusLost, {}});
        } else if (tag == "ptr" && t.size() == 6) {
            ReplayInput in{frame, ReplayInput::Kind::Pointer, {}};
            if (t[2] == "down")
                in.pointer.phase = PointerPhase::Down;
            else if (t[2] == "move")
                in.pointer.phase = PointerPhase::Move;
            else if (t[2] == "up")
                in.pointer.phase = PointerPhase::Up;
            else
                return fail(n, "damaged (unknown pointer phase)");
            in.pointer.pointerId = static_cast<int>(f.IntIn(3, INT32_MIN, INT32_MAX, "pointer id"));
            // Positions need only be finite; they are not held to the recorded screen size.
            in.pointer.position = {f.Finite(4, "pointer x"), f.Finite(5, "pointer y")};
            d.inputs.push_back(in);
        } else if (tag == "end" && t.size() == 3) {
            // Setting this closes the recording: the next record, if there is one, is refused.
            // Without an "end" record it stays empty and the recording is still accepted.
            d.endFrame = frame;
            d.endHash = f.Bits(2);
        } else {
            return fail(n, "damaged (unexpected record '" + tag + "')");
        }
        if (!f.badField.empty()) return fail(n, "damaged (" + f.badField + " out of range in '" + tag + "')");
        if (!f.ok) return fail(n, "damaged (bad value in '" + tag + "')");
        lastFrame = frame;
    }
    // Every line may be sound and the header still unfinished, when writing stopped before
    // "begin".
    if (!begun) {
        error = "the header is incomplete (the file was cut short before the battle began)";
        return std::nullopt;
    }
    return d;
}

std::optional<ReplayData> Load(const std::string& path, std::string& error) {
    std::string text;
    // The size limit applies to the read itself, before any parsing. A failure here carries no
    // line number, unlike those from Parse.
    const ReadResult read = ReadRegularFile(path, ReplayData::kMaxFileBytes, text);
    if (!read.Ok()) {
        error = "cannot be read (" + read.Reason() + ")";
        return std::nullopt;
    }
    return Parse(text, error);
}
}  // namespace ReplayFile
