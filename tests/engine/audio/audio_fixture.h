#pragma once
// A temporary asset root with small WAV files written by the test, and a clean null back end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/scratch.h"

/// Bytes of a PCM WAV of `seconds` of silence; `extraChunk` puts a LIST chunk before the data.
inline std::vector<char> WavBytes(float seconds, int rate = 8000, int channels = 1, int bits = 16,
                                  bool extraChunk = false) {
    // The cast cuts a fractional frame before multiplying, so the data holds whole frames only:
    // 0.25 s at 8000 Hz mono 16-bit is 2000 frames, 4000 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * channels * (bits / 8);
    std::vector<char> out;
    out.reserve(64 + dataBytes);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(s[i]);
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    text("RIFF");
    u32(0);  // patched below
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    if (extraChunk) {
        text("LIST");
        u32(5);
        // The size field says 5 but six bytes follow; a reader that ignores the pad byte would
        // miss the data chunk.
        out.insert(out.end(), {'I', 'N', 'F', 'O', 'x', 0});  // odd size, padded
    }
    text("data");
    u32(dataBytes);
    // 8-bit PCM is unsigned with its midpoint at 0x80, while 16-bit PCM is signed, so silence
    // there is zero.
    out.insert(out.end(), dataBytes, bits == 8 ? char(0x80) : char(0));
    // The RIFF size leaves out the id and the size field itself: 4000 data bytes make a 4044-byte
    // file and a stored size of 4036.
    const uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<char>((riffSize >> (8 * i)) & 0xFF);
    return out;
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        root = ScratchRoot() / ("ta_audio_" + std::to_string(::getpid()) + "_" +
                                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sounds/SFX");
        std::filesystem::create_directories(root / "Sounds/BGM");
        AudioClips::Clear();
        backend = &Audio::InstallNullBackend();
        AudioOutput::SetPaused(false);
        AudioClips::SetAssetRoot(root.string());
        Logger::StartCapture();
    }
    void TearDown() override {
        Logger::StopCapture();
        World::Reset();
        AudioClips::SetDeferDecoding(false);
        AudioClips::Clear();
        AudioOutput::SetPaused(false);
        Audio::InstallNullBackend();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::vector<char>& bytes) {
        std::ofstream(root / relative, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static int LinesContaining(const std::string& text) {
        int n = 0;
        for (const std::string& line : Logger::Captured())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Frame(1.0f / 60);
    }

    std::filesystem::path root;
    NullAudioBackend* backend = nullptr;
};
