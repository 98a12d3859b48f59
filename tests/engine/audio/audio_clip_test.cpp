#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/audio/wav_info.h"
#include "tests/engine/audio/audio_fixture.h"

TEST_F(AudioTest, ClipsAreFoundByFolderAndName) {
    Write("Sounds/SFX/hit.wav", WavBytes(0.25f));
    Write("Sounds/BGM/theme.wav", WavBytes(2.0f));

    const AudioClip* hit = AudioClips::Load("Sounds/SFX/", "hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "hit");
    EXPECT_EQ(hit->folder, "Sounds/SFX/");
    EXPECT_NEAR(hit->length, 0.25f, 1e-4f);
    // The folder is given without its trailing slash here, and both spellings must lead to the
    // same clip object.
    EXPECT_EQ(AudioClips::Load("Sounds/SFX", "hit"), hit);  // same clip, loaded once
    const AudioClip* theme = AudioClips::Load("Sounds/BGM/", "theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_NEAR(theme->length, 2.0f, 1e-4f);

    // The name alone is not enough: the folder is part of the lookup.
    EXPECT_EQ(AudioClips::Load("Sounds/BGM/", "hit"), nullptr);
}

// The browser ships its clips as Ogg Vorbis: a clip named without extension is the .ogg file where one is
// there, else the .wav. (The null back end reads the bytes as WAV whatever the name: the lengths tell
// which file was read.)
TEST_F(AudioTest, ClipPrefersTheOggFileOverTheWavFile) {
    Write("Sounds/SFX/both.wav", WavBytes(0.25f));
    Write("Sounds/SFX/both.ogg", WavBytes(0.5f));
    Write("Sounds/SFX/wavonly.wav", WavBytes(0.75f));
    const AudioClip* both = AudioClips::Load("Sounds/SFX/", "both");
    ASSERT_NE(both, nullptr);
    EXPECT_NEAR(both->length, 0.5f, 1e-4f);
    const AudioClip* wavOnly = AudioClips::Load("Sounds/SFX/", "wavonly");
    ASSERT_NE(wavOnly, nullptr);
    EXPECT_NEAR(wavOnly->length, 0.75f, 1e-4f);
}

TEST_F(AudioTest, AMissingOrUnreadableClipIsReportedOnceAndYieldsNull) {
    std::ofstream(root / "Sounds/SFX/broken.wav") << "this is not a wave file";
    // Three rounds tell a remembered failure from a repeated one: reporting on each call would
    // leave three log lines per clip instead of one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(AudioClips::Load("Sounds/SFX/", "nothere"), nullptr);
        EXPECT_EQ(AudioClips::Load("Sounds/SFX/", "broken"), nullptr);
    }
    EXPECT_EQ(LinesContaining("Sounds/SFX/nothere"), 1);
    EXPECT_EQ(LinesContaining("Sounds/SFX/broken"), 1);
    EXPECT_TRUE(Logger::CapturedContains("not a RIFF/WAVE file"));

    // Once the file appears and the library is cleared, it loads.
    Write("Sounds/SFX/nothere.wav", WavBytes(0.1f));
    AudioClips::Clear();
    EXPECT_NE(AudioClips::Load("Sounds/SFX/", "nothere"), nullptr);
}

TEST_F(AudioTest, ClearedClipsStayValidAndReloadInPlace) {
    Write("Sounds/SFX/hit.wav", WavBytes(0.25f));
    const AudioClip* hit = AudioClips::Load("Sounds/SFX/", "hit");
    ASSERT_NE(hit, nullptr);
    AudioClips::Clear();
    EXPECT_EQ(hit->backendId, -1);  // silent, but still readable by whoever kept it
    // The reload has to fill the same object again, since an AudioSource holds its clip as a plain
    // pointer and would otherwise keep the silent one.
    EXPECT_EQ(AudioClips::Load("Sounds/SFX/", "hit"), hit);
    EXPECT_GE(hit->backendId, 0);
}

TEST_F(AudioTest, WavHeaderGivesTheLengthOrAReason) {
    struct WavCase {
        const char* what;
        std::vector<char> bytes;
        bool ok;
        float length;
    };
    std::vector<char> truncated = WavBytes(1.0f);
    // One second is 8000 samples or 16000 data bytes. The header still claims all of them, but
    // only 8000 bytes remain, so the expected length is 0.5 s.
    truncated.resize(truncated.size() - 8000);  // half of the samples are missing
    std::vector<char> noData = WavBytes(0.5f);
    // 36 is 12 bytes of RIFF header, 8 of chunk header and 16 of fmt body, so the cut falls just
    // before the data id.
    noData.resize(36);  // RIFF header and fmt chunk only
    std::vector<char> zeroChannels = WavBytes(0.5f);
    // Offset 22 is the low byte of the channel count; the high byte is already 0 for a mono file.
    zeroChannels[22] = 0;
    std::vector<char> compressed = WavBytes(0.5f);
    compressed[20] = 2;  // ADPCM
    const WavCase cases[] = {
        {"mono 16-bit", WavBytes(0.5f), true, 0.5f},
        {"stereo 8-bit at 22050", WavBytes(0.75f, 22050, 2, 8), true, 0.75f},
        {"an odd-sized chunk before the data", WavBytes(0.5f, 8000, 1, 16, true), true, 0.5f},
        {"truncated: counts what is there", truncated, true, 0.5f},
        {"no data chunk", noData, false, 0},
        {"zero channels", zeroChannels, false, 0},
        {"compressed samples", compressed, false, 0},
        {"empty file", {}, false, 0},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write("case.wav", c.bytes);
        WavInfo info;
        std::string error;
        EXPECT_EQ(ReadWavInfo((root / "case.wav").string(), info, error), c.ok);
        if (c.ok) {
            // The tolerance absorbs rounding to whole frames: 0.75 s at 22050 is 16537.5 frames,
            // cut to 16537, which is about 0.00002 s short.
            EXPECT_NEAR(info.length(), c.length, 1e-4f);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    WavInfo info;
    std::string error;
    EXPECT_FALSE(ReadWavInfo((root / "absent.wav").string(), info, error));
}
