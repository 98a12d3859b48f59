#pragma once
// The log: every line goes to the log file in the data folder. Warnings and errors also go to the
// console (stderr), so a person running the game sees what needs their attention and nothing else;
// `Logger::SetConsoleEverything` (the `--log-console` flag) echoes every line there too.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Logger {
/// The log file stops growing here: it becomes `<path>.old` (replacing an older one) and a new file starts.
inline constexpr long kMaxFileBytes = 1 << 20;
/// Opens (appends to) the log file and writes into it the lines logged before it opened. A link in its
/// place is never followed: the file is not opened then, stderr says so, and from then on every line
/// goes to the console, since it has nowhere else to go.
void OpenFile(const std::string& path, long maxBytes = kMaxFileBytes);
/// As OpenFile; `truncate` empties the file first.
void OpenFileWith(const std::string& path, long maxBytes, bool truncate);
void CloseFile();
/// Turns console output on or off altogether (tests keep it on; benchmarks switch it off).
void SetEcho(bool echo);
/// Echoes every line on the console, not only warnings and errors.
void SetConsoleEverything(bool everything);
/// Back to a fresh process's state: no file, nothing held for one, warnings only on the console.
void Reset();
/// Keeps every line in memory so tests can assert on what was logged.
void StartCapture();
void StopCapture();
const std::vector<std::string>& Captured();
bool CapturedContains(std::string_view text);
}  // namespace Logger

/// A line for the log file (and the console only with `--log-console`).
void Log(std::string_view line);
/// A warning or an error: the console and the log file.
void LogWarning(std::string_view line);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
