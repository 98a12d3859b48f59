#pragma once
// "Intro", the first-run demonstration. Until the demonstration battle exists, the scene goes straight
// on to the hangar and leaves "isIntroOnce" alone, so the real intro still plays on a first run.
namespace IntroScene {
inline constexpr const char* kName = "Intro";
void Register();
}  // namespace IntroScene
