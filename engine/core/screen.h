#pragma once
// The game's view of the display. Sizes are the letterboxed game viewport in pixels.
namespace Screen {
inline int width = 1080;
inline int height = 1920;
/// Reference (design) resolution of the UI canvas.
constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;
/// Never sleep while the game runs (true keeps the display awake). Kept, and handed to the platform's
/// handler when one is installed.
void SetNeverSleep(bool neverSleep);
/// The last value asked for (the display stays awake by default).
inline bool neverSleepRequested = true;
/// What a platform with a display does with the request; null (the default) keeps it only. Installing
/// a handler applies the last request at once.
using NeverSleepHandler = void (*)(bool neverSleep);
void InstallNeverSleepHandler(NeverSleepHandler handler);
}  // namespace Screen
