#pragma once
// The kinds of player the pilots stand for: how the hangar pilot shops (`Policy`) and how well the
// battle pilot flies (`Skill`). Chosen by --policy and --skill; the defaults are the pilots' own ways.
#include <optional>
#include <string>
#include <string_view>

namespace PilotKinds {
/// base: fill empty slots with the dearest turret it can pay, then the cheapest upgrade;
/// ship: hit points whenever it can pay them, else as base;
/// gun: its strongest mounted turret's upgrade whenever it can pay it, else as base;
/// even: its lowest-level mounted turret's upgrade whenever it can pay it, else as base;
/// lazy: at most kLazyGestures gestures a visit, the biggest purchase it can pay first.
enum class Policy { Base, Ship, Gun, Even, Lazy };
/// expert flies as the pilot always has; steady reacts later and steers less cleanly; novice reacts
/// late, steers with noise and flies straight at its target instead of standing off.
enum class Skill { Novice, Steady, Expert };

inline constexpr Policy kPolicies[] = {Policy::Base, Policy::Ship, Policy::Gun, Policy::Even, Policy::Lazy};
inline constexpr int kLazyGestures = 10;

const char* Name(Policy policy);
const char* Name(Skill skill);
std::optional<Policy> ParsePolicy(std::string_view text);
std::optional<Skill> ParseSkill(std::string_view text);

/// How a skill flies (autopilot.cpp reads it).
struct Flying {
    float reactionSeconds;  ///< how old the situation is that the steering answers
    float noise;            ///< size of the wandering error added to the wanted direction (0..1+)
    float standOff;         ///< share of the pilot's stand-off distance it keeps (0: flies at the target)
    float wallMargin;       ///< how close to a wall before it steers away
};
Flying FlyingOf(Skill skill);

/// This run's kinds, set at start-up from the options.
inline Policy policy = Policy::Base;
inline Skill skill = Skill::Expert;
/// Back to the defaults (the one reset of tests).
void Reset();
}  // namespace PilotKinds
