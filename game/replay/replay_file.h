#pragma once
// A battle's replay file: everything that decides the battle (the random source's state, the clock,
// the stage, the saved progress it started from, the build and tuning it ran on) followed by every
// input the battle took, each with its frame. Text, one record a line, each line sealed by a checksum
// so that a damaged file is refused rather than replayed wrongly; lines are appended as the battle goes,
// so a crash or a kill leaves every record written before it (a torn last line is dropped).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/input.h"

struct ReplayInput {
    enum class Kind { Pointer, Back, FocusLost };
    int frame = 0;  ///< battle frame that takes it, 1 for the first
    Kind kind = Kind::Pointer;
    RawPointerEvent pointer;
};

struct ReplayData {
    static constexpr int kVersion = 1;
    /// The last battle frame a record may name: some 190 days at 60 frames a second, far from overflow.
    static constexpr int kMaxFrame = 1'000'000'000;
    /// The largest file read: an hour of battle with a finger moving every frame is some 15 MB.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    std::string build;   ///< identity of the executable that recorded it
    std::string tuning;  ///< version (hash) of the tuning files
    uint64_t seed = 0;
    uint64_t randomState = 0;
    int stage = 0;
    bool autoplay = false;
    bool exitOnResults = false;
    uint64_t startFrame = 0;  ///< the clock's frame count when the battle scene was built
    double time = 0;
    double unscaledTime = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    float deltaTime = 0;  ///< the last frame's, still read by whatever starts while the scene is built
    float unscaledDeltaTime = 0;
    int screenWidth = 0;  ///< the game viewport in pixels: pointer positions are in these
    int screenHeight = 0;
    std::vector<std::pair<std::string, int>> savedInts;
    std::vector<std::pair<std::string, bool>> savedBools;

    std::vector<std::pair<int, float>> deltas;  ///< (first frame, frame delta in seconds) from then on
    std::vector<ReplayInput> inputs;            ///< in the order they were taken
    std::optional<int> endFrame;                ///< last frame of the battle, when it was closed
    uint64_t endHash = 0;                       ///< state hash after that frame's LateUpdate
    bool tornLastLine = false;                  ///< the file ended inside a line (a crash mid-write)

    /// The delta of a battle frame: the last one recorded at or before it (1/60 s before any).
    float DeltaAt(int frame) const;
};

namespace ReplayFile {
/// The header lines, up to and including "begin".
std::string HeaderText(const ReplayData& data);
/// One sealed line (with its newline) for a record's text.
std::string Seal(const std::string& text);
std::string DeltaLine(int frame, float delta);
std::string InputLine(const ReplayInput& input);
std::string EndLine(int frame, uint64_t hash);

/// Reads a replay; on failure returns nothing and says why in `error`.
std::optional<ReplayData> Parse(const std::string& text, std::string& error);
std::optional<ReplayData> Load(const std::string& path, std::string& error);
}  // namespace ReplayFile
