/*
 * Walks the chunks of a RIFF file far enough to time it, without reading the samples. ReadWavInfo
 * takes the channels, rate and bit depth from the fmt chunk and returns at the first data chunk,
 * stepping over other chunks by their size. WavInfo::length then divides the data bytes by the
 * bytes played per second. On failure, error holds the reason and info may be partly filled.
 */
#include "engine/audio/wav_info.h"

#include <cstring>
#include <fstream>

namespace {
// WAV numbers are little-endian: the bytes 44 AC 00 00 read as 44100. The cast keeps the top
// byte's shift out of the sign bit.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
}  // namespace

float WavInfo::length() const {
    // At 44100 Hz, 2 channels and 16 bits this is 176400, so 441000 data bytes last 2.5 seconds.
    // An unfilled WavInfo gives 0 and avoids dividing by zero.
    const double bytesPerSecond = double(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? static_cast<float>(dataBytes / bytesPerSecond) : 0;
}

bool ReadWavInfo(const std::string& path, WavInfo& info, std::string& error) {
    info = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open file";
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::streamoff at = 12;
    while (at + 8 <= fileSize) {
        unsigned char header[8];
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(header), 8)) break;
        const uint32_t chunkSize = U32(header + 4);
        const std::streamoff body = at + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (chunkSize < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
                error = "short fmt chunk";
                return false;
            }
            const uint16_t format = U16(fmt);
            if (format != kFormatPcm && format != kFormatFloat && format != kFormatExtensible) {
                error = "unsupported sample format";
                return false;
            }
            info.channels = U16(fmt + 2);
            info.sampleRate = static_cast<int>(U32(fmt + 4));
            info.bitsPerSample = U16(fmt + 14);
            if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample < 8 ||
                info.bitsPerSample % 8 != 0) {
                error = "bad fmt values";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // The walk ends at the data chunk, so the format must be known by then.
            if (!haveFormat) {
                error = "data before fmt";
                return false;
            }
            const std::streamoff present = fileSize - body;
            // A chunk that claims 1000 bytes with 600 left in the file counts as 600.
            info.dataBytes = static_cast<uint32_t>(std::min<std::streamoff>(chunkSize, present));
            return true;
        }
        // A 5-byte chunk at 12 has its body at 20 and the next header at 26.
        at = body + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}
