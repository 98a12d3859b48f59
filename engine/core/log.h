#pragma once
// One plain line per call, to stderr and to the log file in the data folder.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Logger {
/// The log file stops growing here: it becomes `<path>.old` (replacing an older one) and a new file starts.
inline constexpr long kMaxFileBytes = 1 << 20;
/// Opens (appends to) the log file; until then lines go to stderr only. A link in its place is never
/// followed (the file is not opened then, and stderr says so).
void OpenFile(const std::string& path, long maxBytes = kMaxFileBytes);
/// As OpenFile; `truncate` empties the file first.
void OpenFileWith(const std::string& path, long maxBytes, bool truncate);
void CloseFile();
/// Turns stderr output on or off (tests keep it on; benchmarks switch it off).
void SetEcho(bool echo);
/// Keeps every line in memory so tests can assert on what was logged.
void StartCapture();
void StopCapture();
const std::vector<std::string>& Captured();
bool CapturedContains(std::string_view text);
}  // namespace Logger

void Log(std::string_view line);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
