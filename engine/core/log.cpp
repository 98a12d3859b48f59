#include "engine/core/log.h"

#include <cstdio>

namespace {
FILE* gFile = nullptr;
bool gEcho = true;
bool gCapture = false;
std::vector<std::string> gCaptured;
}  // namespace

namespace Logger {
void OpenFile(const std::string& path) {
    CloseFile();
    gFile = std::fopen(path.c_str(), "a");
    if (!gFile) std::fprintf(stderr, "Cannot open log file %s\n", path.c_str());
}
void CloseFile() {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
}
void SetEcho(bool echo) { gEcho = echo; }
void StartCapture() {
    gCapture = true;
    gCaptured.clear();
}
void StopCapture() {
    gCapture = false;
    gCaptured.clear();
}
const std::vector<std::string>& Captured() { return gCaptured; }
bool CapturedContains(std::string_view text) {
    for (const auto& line : gCaptured)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace Logger

void Log(std::string_view line) {
    if (gEcho) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (gFile) {
        std::fprintf(gFile, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(gFile);
    }
    if (gCapture) gCaptured.emplace_back(line);
}
