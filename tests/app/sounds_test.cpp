// The committed sound clips: every clip the game plays is listed in tools/sfx/CLIPS.txt,
// exists under assets/Sounds as a 16-bit mono PCM WAV with samples, one-shots start and end
// at silence, and loops join without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One line of the clip list. Folder and name also give the file's place,
// assets/Sounds/folder/name.wav, and loop picks which edge check the clip must pass.
struct ClipEntry {
    std::string folder;
    std::string name;
    bool loop = false;
};

struct Wav {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    std::vector<int16_t> samples;
};

std::string sourcePath(const std::string& relative) {
    return std::string(TA_SOURCE_DIR) + "/" + relative;
}

// Splits each line on whitespace into folder, name, source and flag. The source is read only to
// get to the flag, and a line without a fourth word leaves the flag empty, so the clip counts as a
// one-shot. A list that cannot be opened comes back empty, which ClipListNamesEveryPlayedSoundOnce
// turns into a failure.
std::vector<ClipEntry> readClipList() {
    std::vector<ClipEntry> clips;
    std::ifstream in(sourcePath("tools/sfx/CLIPS.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ClipEntry e;
        std::string source, flag;
        fields >> e.folder >> e.name >> source >> flag;
        e.loop = flag == "loop";
        clips.push_back(e);
    }
    return clips;
}

// Each byte goes through uint8_t first, because a signed char of 0x80 or more would widen with
// ones in the upper bits and spoil the sum. The bytes 44 AC 00 00 give 0x0000AC44, which is 44100.
// The caller must make sure that four bytes exist at the offset.
uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Reads a RIFF/WAVE file chunk by chunk; nullopt when the structure is broken.
std::optional<Wav> readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Wav w;
    bool haveFmt = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = le32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees that body is at most b.size(), so the subtraction cannot
        // wrap. A chunk that claims more bytes than remain rejects the whole file, which also
        // keeps the reads below inside the buffer.
        if (size > b.size() - body) return std::nullopt;
        // A longer fmt chunk is accepted and its extra bytes are skipped. A shorter one is passed
        // over like an unknown chunk, so haveFmt stays false and the file is refused at the end.
        if (id == "fmt " && size >= 16) {
            w.format = le16(b, body);
            w.channels = le16(b, body + 2);
            w.rate = le32(b, body + 4);
            w.bits = le16(b, body + 14);
            haveFmt = true;
        } else if (id == "data") {
            // Samples are taken as 16-bit whatever the header says; the test checks the bit depth
            // separately. An odd last byte is dropped.
            for (size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(int16_t(le16(b, body + i)));
            haveData = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // takes 6 bytes, and without the extra step the next id would be read one byte early.
        at = body + size + (size & 1);
    }
    if (!haveFmt || !haveData) return std::nullopt;
    return w;
}

TEST(Sounds, ClipListNamesEveryPlayedSoundOnce) {
    const auto clips = readClipList();
    ASSERT_FALSE(clips.empty()) << "tools/sfx/CLIPS.txt is missing or empty";

    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& c : clips) {
        EXPECT_TRUE(c.folder == "SFX" || c.folder == "BGM") << c.name << " in " << c.folder;
        EXPECT_TRUE(seen.insert({c.folder, c.name}).second)
            << "clip listed twice: " << c.folder << "/" << c.name;
    }
    const std::vector<std::pair<std::string, std::string>> played = {
        {"BGM", "BGM1"},          {"SFX", "beep"},      {"SFX", "beeps"},       {"SFX", "btn"},
        {"SFX", "normal_button"}, {"SFX", "popupopen"}, {"SFX", "coincollect"}, {"SFX", "edrulletget"},
        {"SFX", "rullet"},        {"SFX", "explosion"}, {"SFX", "hit"},         {"SFX", "hitemp"},
        {"SFX", "staylazorhit"},
    };
    // The check runs one way: a listed clip that is absent from this table passes, so a newly
    // played sound needs an entry here to be covered.
    for (const auto& p : played) EXPECT_TRUE(seen.count(p)) << "not listed: " << p.first << "/" << p.second;
}

TEST(Sounds, EveryListedClipIsAPlayablePcmWav) {
    for (const auto& c : readClipList()) {
        SCOPED_TRACE(c.folder + "/" + c.name);
        const auto wav = readWav(sourcePath("assets/Sounds/" + c.folder + "/" + c.name + ".wav"));
        // Fatal, because the checks below dereference the result; the first unreadable clip
        // therefore ends the test and later clips go unchecked.
        ASSERT_TRUE(wav.has_value()) << "missing or not a RIFF/WAVE file";
        EXPECT_EQ(wav->format, 1);  // PCM
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bits, 16);
        EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << wav->rate;
        ASSERT_FALSE(wav->samples.empty());

        const auto& s = wav->samples;
        if (!c.loop) {
            // a one-shot that starts or ends away from zero clicks
            EXPECT_LE(std::abs(s.front()), 328);
            // 328 is about 1% of the 16-bit full scale of 32768, so a tiny offset at either end is
            // tolerated.
            EXPECT_LE(std::abs(s.back()), 328);
        } else {
            // the jump from the last sample back to the first is no larger than the clip's own
            // steps between neighbouring samples (99th percentile)
            std::vector<int> steps;
            for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
            std::sort(steps.begin(), steps.end());
            // With 1000 sorted steps the index is 990, leaving nine larger ones above it, so a few
            // sharp jumps inside the clip cannot raise the limit for the seam.
            EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
        }
    }
}

}  // namespace
