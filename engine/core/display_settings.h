#pragma once
// Window and text settings the game may set from its settings file before the window opens.
#include <string>

namespace DisplaySettings {
inline int windowWidth = 540;  ///< points; the window is resizable
inline int windowHeight = 960;
inline std::string title = "Turret Arena";
/// Regular and bold fonts; empty uses the packaged DejaVu fonts.
inline std::string fontPath;
inline std::string boldFontPath;
}  // namespace DisplaySettings
