/*
 * Turns the command line into an AppOptions value in one pass over argv, then checks which flags
 * may stand together. Parse picks a branch by flag name, Parser::Value fetches the text that
 * belongs to it, and a number, date, loadout or pilot parser converts that text. Problems are
 * appended to the options' error list and parsing goes on, so one run can report several at once.
 * The combination rules come after the loop and read the finished fields, so the order of flags on
 * the command line does not matter to them. They rely on unset marks: an empty string or optional,
 * or a negative frame or battle count.
 */
#include "game/config/app_options.h"

#include <charconv>
#include <string_view>

#include "engine/platform/set_clock.h"

namespace {

// The number must fill the whole text: for "12x" from_chars stops at the x, end is short of the
// text's end, and the result is false. Leading spaces and a plus sign fail too, as does a minus
// sign for an unsigned type, and a value too large for T comes back as an error code.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A cursor over argv that Parse and the value readers share through index, starting at 1 to pass
// the program's name. It is filled by position, so the order of the fields matters, and it refers
// to the caller's options, so errors land in the object Parse returns.
struct Parser {
    int argc;
    char** argv;
    int index = 1;
    AppOptions& options;

    void Error(std::string message) { options.errors.push_back(std::move(message)); }

    /// The value of a flag: "--flag=value" or the next argument.
    bool Value(std::string_view flag, std::string_view inlineValue, bool hasInline, std::string& out) {
        // "--flag=" counts as having a value, the empty string. Numbers then fail in ParseNumber,
        // and the text flags check for emptiness themselves.
        if (hasInline) {
            out = std::string(inlineValue);
            return true;
        }
        // index still stands on the flag here: with argc 3 and the flag at index 2 there is no
        // argument left to take.
        if (index + 1 >= argc) {
            Error(std::string(flag) + " needs a value");
            return false;
        }
        // Moves index onto the value, and the loop's own increment then steps past it. The
        // argument is taken whatever it looks like, so "--frames -5" reaches the range check
        // instead of being read as another flag.
        out = argv[++index];
        return true;
    }

    // Writes out only on success, so a refused value leaves the field as it was. T is deduced from
    // both minimum and out, which must therefore have the same type; that is why callers write 0LL
    // or 0ULL.
    template <typename T>
    bool Number(std::string_view flag, const std::string& text, T minimum, T& out) {
        T value{};
        if (!ParseNumber(std::string_view(text), value) || value < minimum) {
            Error(std::string(flag) + ": expected a whole number of at least " + std::to_string(minimum) +
                  ", got '" + text + "'");
            return false;
        }
        out = value;
        return true;
    }
    /// A counted flag: a whole number from `minimum` to `maximum`.
    template <typename T>
    bool Number(std::string_view flag, const std::string& text, T minimum, T maximum, T& out) {
        T value{};
        if (!ParseNumber(std::string_view(text), value) || value < minimum || value > maximum) {
            Error(std::string(flag) + ": expected a whole number of at least " + std::to_string(minimum) +
                  " and at most " + std::to_string(maximum) + ", got '" + text + "'");
            return false;
        }
        out = value;
        return true;
    }
};

}  // namespace

// The result can be used as a set of options only when errors is empty: a bad flag is recorded and
// the fields around it are still filled in.
AppOptions AppOptions::Parse(int argc, char** argv) {
    AppOptions o;
    Parser p{argc, argv, 1, o};
    // These remember that a flag was given. sawAt is set even when its value is refused, while the
    // other two are set only once the value is accepted.
    bool sawAt = false, sawCareers = false, sawJobs = false;
    for (; p.index < argc; ++p.index) {
        std::string_view arg = argv[p.index];
        std::string_view flag = arg, inlineValue;
        bool hasInline = false;
        // Splits at the first equals sign, so "--seed=7" gives "--seed" and "7", and a loadout may
        // hold further equals signs, as in "@L,hp=H". Arguments that do not start with two dashes
        // are left whole.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            flag = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
            hasInline = true;
        }
        // Only records the error; the branch still sets its field.
        auto noValue = [&] {
            if (hasInline) p.Error(std::string(flag) + " takes no value");
        };
        std::string value;
        if (flag == "--headless") {
            noValue();
            o.headless = true;
        } else if (flag == "--autoplay") {
            noValue();
            o.autoplay = true;
        } else if (flag == "--exit-on-results") {
            noValue();
            o.exitOnResults = true;
        } else if (flag == "--no-atlas-cache") {
            noValue();
            o.atlasCache = false;
        } else if (flag == "--log-console") {
            noValue();
            o.logConsole = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--frames") {
            if (p.Value(flag, inlineValue, hasInline, value))
                p.Number(flag, value, 0LL, AppOptions::kMaxFrames, o.frames);
        } else if (flag == "--seed") {
            // Parsed into a local because o.seed must stay empty unless the number is good: RunApp
            // takes a seed from the clock when it is empty.
            unsigned long long seed = 0;
            if (p.Value(flag, inlineValue, hasInline, value) && p.Number(flag, value, 0ULL, seed))
                o.seed = seed;
        } else if (flag == "--career" || flag == "--careers" || flag == "--jobs" || flag == "--battle-runs") {
            // Four counted flags share one path. This chain picks the field and the next one its
            // upper limit, so a flag added to one has to be added to the other; the last arm of
            // both stands for --battle-runs.
            long long& target = flag == "--career"    ? o.career
                                : flag == "--careers" ? o.careers
                                : flag == "--jobs"    ? o.jobs
                                                      : o.battleRuns;
            const long long maximum = flag == "--career"    ? AppOptions::kMaxCareerBattles
                                      : flag == "--careers" ? AppOptions::kMaxCareers
                                      : flag == "--jobs"    ? AppOptions::kMaxJobs
                                                            : AppOptions::kMaxBattleRuns;
            // The minimum of 1 lets the checks below read a career or battleRuns above 0 as the
            // mode being switched on.
            if (p.Value(flag, inlineValue, hasInline, value) && p.Number(flag, value, 1LL, maximum, target)) {
                if (flag == "--careers") sawCareers = true;
                if (flag == "--jobs") sawJobs = true;
            }
        } else if (flag == "--policy" || flag == "--policies" || flag == "--skill") {
            // Value has already recorded the error, so the loop can go straight to the next
            // argument.
            if (!p.Value(flag, inlineValue, hasInline, value)) continue;
            if (flag == "--policies") {
                if (value == "all")
                    o.allPolicies = true;
                else
                    p.Error("--policies: expected 'all', got '" + value + "'");
            } else if (flag == "--policy") {
                o.policy = PilotKinds::ParsePolicy(value);
                if (!o.policy)
                    p.Error("--policy: expected base, ship, gun, even or lazy, got '" + value + "'");
            } else {
                o.skill = PilotKinds::ParseSkill(value);
                if (!o.skill) p.Error("--skill: expected novice, steady or expert, got '" + value + "'");
            }
        } else if (flag == "--battles") {
            if (p.Value(flag, inlineValue, hasInline, value))
                p.Number(flag, value, 1LL, AppOptions::kMaxBattles, o.battles);
        } else if (flag == "--stage") {
            // Only the lower bound is checked here. The field is an optional, so stage 0 still
            // counts as given.
            int stage = 0;
            if (p.Value(flag, inlineValue, hasInline, value) && p.Number(flag, value, 0, stage))
                o.stage = stage;
        } else if (flag == "--at") {
            sawAt = true;
            if (p.Value(flag, inlineValue, hasInline, value))
                p.Number(flag, value, 1LL, AppOptions::kMaxFrames, o.screenshotAt);
        } else if (flag == "--scene" || flag == "--screenshot" || flag == "--data-dir" ||
                   flag == "--settings" || flag == "--loadout" || flag == "--stats" || flag == "--date" ||
                   flag == "--frame-times" || flag == "--replay" || flag == "--atlas-cache-dir") {
            if (!p.Value(flag, inlineValue, hasInline, value)) continue;
            // An empty text means "not given" in the checks below, so without this "--replay="
            // would quietly be treated as no replay at all.
            if (value.empty()) {
                p.Error(std::string(flag) + " needs a non-empty value");
                continue;
            }
            if (flag == "--scene") o.scene = value;
            if (flag == "--screenshot") o.screenshotFile = value;
            if (flag == "--data-dir") o.dataDir = value;
            if (flag == "--settings") o.settingsFile = value;
            if (flag == "--stats") o.statsFile = value;
            if (flag == "--frame-times") o.frameTimesFile = value;
            if (flag == "--replay") o.replayFile = value;
            if (flag == "--atlas-cache-dir") o.sharedAtlasDir = value;
            if (flag == "--date") {
                o.date = ParseLocalMoment(value);
                if (!o.date)
                    p.Error("--date: expected a real local date YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '" +
                            value + "'");
            }
            if (flag == "--loadout") {
                std::string error;
                o.loadout = ParseLoadout(value, error);
                if (!o.loadout) p.Error(error);
                // The text is kept beside the parsed loadout because RunBattleRuns passes it on to
                // its child processes and prints it in its reports.
                o.loadoutSpec = value;
            }
        } else {
            p.Error("unknown option '" + std::string(arg) + "'");
        }
    }
    // A replay brings its own start: the flags that choose one would be ignored, so they are refused.
    if (!o.replayFile.empty()) {
        // Gathers all clashing flags into one message: a replay with --seed and --stage reports
        // "--seed, --stage".
        std::string clash;
        auto note = [&](bool set, const char* name) {
            if (set) clash += (clash.empty() ? "" : ", ") + std::string(name);
        };
        note(o.seed.has_value(), "--seed");
        note(!o.scene.empty(), "--scene");
        note(o.stage.has_value(), "--stage");
        note(o.autoplay, "--autoplay");
        note(o.loadout.has_value(), "--loadout");
        note(o.exitOnResults, "--exit-on-results");
        // An accepted count is at least 1, so a negative one means the flag was not given.
        note(o.battles >= 0, "--battles");
        note(o.policy.has_value(), "--policy");
        note(o.skill.has_value(), "--skill");
        if (!clash.empty()) p.Error("--replay plays a recorded battle as it was; it takes no " + clash);
    }
    // The career simulator runs piloted headless games of its own, each in a fresh folder under --data-dir.
    if (o.career > 0 && o.battleRuns == 0) {
        // When --battle-runs is also present this block is skipped, and the pair is reported below
        // as a clash with --career.
        if (!o.headless || !o.autoplay || o.dataDir.empty())
            p.Error(
                "--career needs --headless --autoplay and --data-dir DIR (each career gets a folder under "
                "it)");
        if (!o.replayFile.empty() || !o.scene.empty() || o.stage || o.loadout || o.battles >= 0 ||
            !o.screenshotFile.empty() || !o.statsFile.empty() || o.date || !o.frameTimesFile.empty())
            p.Error(
                "--career plays whole careers from a first start; it takes no --replay, --scene, --stage, "
                "--loadout, --battles, --screenshot, --stats, --date or --frame-times");
    }
    // Fixed-loadout runs play seeded single battles of one stage and loadout, each in a process and
    // folder of its own under --data-dir.
    if (o.battleRuns > 0) {
        // RunBattleRuns reads the stage without checking it again, so this test is what guarantees
        // that it is there.
        if (!o.headless || !o.autoplay || !o.stage || !o.loadout || o.dataDir.empty())
            p.Error(
                "--battle-runs needs --headless --autoplay, --stage S, --loadout L and --data-dir DIR (each "
                "battle gets a folder under it)");
        // --seed, --frames, --jobs and --skill are absent from this list because the mode uses
        // them: the seed is the first of the series and the frames limit each battle.
        std::string clash;
        auto note = [&](bool set, const char* name) {
            if (set) clash += (clash.empty() ? "" : ", ") + std::string(name);
        };
        note(o.career > 0, "--career");
        note(sawCareers, "--careers");
        note(!o.replayFile.empty(), "--replay");
        note(!o.scene.empty(), "--scene");
        note(o.battles >= 0, "--battles");
        note(!o.screenshotFile.empty(), "--screenshot");
        note(!o.statsFile.empty(), "--stats");
        note(o.date.has_value(), "--date");
        note(!o.frameTimesFile.empty(), "--frame-times");
        // Both policy flags share one entry. If both are given only --policies is named here, and
        // the check for choosing twice reports the pair.
        note(o.policy.has_value() || o.allPolicies, o.allPolicies ? "--policies" : "--policy");
        if (!clash.empty())
            p.Error(
                "--battle-runs plays single battles and keeps each one's statistics itself; it takes no " +
                clash);
    } else if (o.career <= 0 && (sawCareers || sawJobs)) {
        // --careers belongs to --career alone, while --jobs also serves --battle-runs, hence the
        // two endings. If both flags stand alone, only --careers is reported.
        p.Error(std::string(sawCareers ? "--careers" : "--jobs") +
                (sawCareers ? " needs --career N" : " needs --career N or --battle-runs B"));
    }
    // Frame times are a window's: a headless run steps frames without waiting, so it has none to time.
    if (o.headless && !o.frameTimesFile.empty() && o.career <= 0 && o.battleRuns <= 0)
        p.Error("--frame-times times a window's frames; it takes no --headless");
    // The pilots' kinds only mean something when a pilot plays; one policy or all of them, not both.
    if ((o.policy || o.skill || o.allPolicies) && !o.autoplay)
        p.Error("--policy, --policies and --skill choose how the pilot plays; they need --autoplay");
    if (o.allPolicies && o.career <= 0) p.Error("--policies all needs --career N");
    if (o.allPolicies && o.policy) p.Error("--policies all and --policy P choose the policy twice");
    // A screenshot needs both its file and its frame, and the frame must be reached.
    if (!o.atlasCache && !o.sharedAtlasDir.empty())
        p.Error("--no-atlas-cache leaves every cache alone; it takes no --atlas-cache-dir");
    // Tests sawAt instead of the frame number, so a refused --at value brings its own error
    // without a second one claiming that --at is absent.
    if (!o.screenshotFile.empty() && !sawAt) p.Error("--screenshot needs --at N (the frame to capture)");
    if (o.screenshotFile.empty() && o.screenshotAt >= 0) p.Error("--at needs --screenshot FILE");
    // The last frame itself can be captured: --frames 100 accepts --at 100 and refuses 101.
    // Without a frame limit, frames is negative and the test is skipped.
    if (o.screenshotAt > 0 && o.frames >= 0 && o.screenshotAt > o.frames)
        p.Error("--at " + std::to_string(o.screenshotAt) + " is after the last frame (--frames " +
                std::to_string(o.frames) + ")");
    return o;
}

// Written by hand, so a flag added to Parse has to be added here too. The text is a string
// literal: it lives as long as the program and is not to be freed.
const char* AppOptions::Usage() {
    return "usage: turret-arena [--headless] [--frames N] [--seed S] [--scene NAME] [--stage N] "
           "[--autoplay]\n"
           "                    [--screenshot FILE --at N] [--data-dir DIR] [--settings FILE]\n"
           "                    [--loadout T0,...,T7[@L[,hp=H][,assist=A]]] [--exit-on-results]\n"
           "                    [--stats FILE] [--battles N] [--no-atlas-cache] [--atlas-cache-dir DIR] "
           "[--log-console] [--replay FILE]\n"
           "                    [--date YYYY-MM-DD[THH:MM]] [--frame-times FILE]\n"
           "                    [--career N [--careers C] [--jobs J] [--policy P | --policies all]]\n"
           "                    [--battle-runs B --stage S --loadout L [--jobs J]]\n"
           "                    [--policy base|ship|gun|even|lazy] [--skill novice|steady|expert]\n";
}
