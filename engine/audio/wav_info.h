#pragma once
// Just enough of a WAV file's header to know how long it plays: the null back end has no decoder
// but must still "play" a clip for its real length.
#include <cstddef>
#include <cstdint>
#include <string>

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;  ///< sample bytes actually present (a truncated file counts what is there)
    /// Seconds of sound.
    float length() const;
};

/// Reads the header of a RIFF/WAVE file; false with a short reason when it is not one we can time.
bool ReadWavInfo(const std::string& path, WavInfo& info, std::string& error);
