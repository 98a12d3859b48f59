// The replay file: what is written reads back exactly, a torn last line (a crash mid-write) is dropped,
// and a damaged or foreign file is refused with a reason.
#include "game/replay/replay_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds the one recording the tests share. The values are picked to expose loss on the way
// through text: most of the times and deltas have no exact binary form, so rounding shows up. The
// damage test searches the written header for "stage 3", "screen 540 960" and "int I_coin 123456",
// so changing those values here means changing them there as well.
ReplayData Sample() {
    ReplayData d;
    d.build = "00ff00ff00ff00ff";
    d.tuning = "1234abcd1234abcd";
    // The largest 64-bit unsigned value, 2^64 - 1: reading it through a signed integer or a double
    // would not give it back.
    d.seed = 18446744073709551615ull;
    d.randomState = 0x853c49e6748fea9bull;
    d.stage = 3;
    d.autoplay = true;
    d.startFrame = 4711;
    d.time = 78.51666666;
    d.unscaledTime = 80.1;
    d.fixedAccumulator = 0.0133333;
    d.timeScale = 1;
    d.deltaTime = 0.0171f;
    d.unscaledDeltaTime = 0.0172f;
    d.screenWidth = 540;
    d.screenHeight = 960;
    // One large positive and one negative value, so the sign has to survive the round trip too.
    d.savedInts = {{"I_coin", 123456}, {"i_player_turret_equipped_index0", -1}};
    d.savedBools = {{"isTutorialFinished", true}};
    return d;
}

// Writes the records in rising frame order (1, 1, 2, 2, 2, 9, 9), because the parser refuses a
// frame that goes backwards; several records may share one frame. No end line is added: callers
// append one, a torn line or nothing. Of the seven records five are inputs and two are deltas.
std::string Recorded(const ReplayData& d) {
    std::string text = ReplayFile::HeaderText(d);
    text += ReplayFile::DeltaLine(1, 1.0f / 60);
    text +=
        ReplayFile::InputLine({1, ReplayInput::Kind::Pointer, {PointerPhase::Down, 0, {540.25f, 576.0f}}});
    // The damage test looks for this line by its text, "ptr 2 move 3" (frame 2, pointer 3), and
    // changes the pointer id.
    text += ReplayFile::InputLine({2, ReplayInput::Kind::Pointer, {PointerPhase::Move, 3, {541.1f, 0.1f}}});
    text += ReplayFile::DeltaLine(2, 0.0174f);
    text += ReplayFile::InputLine({2, ReplayInput::Kind::Back, {}});
    text += ReplayFile::InputLine({9, ReplayInput::Kind::FocusLost, {}});
    // Both coordinates lie outside the 540 x 960 screen, and the parser has to keep them as they
    // are.
    text += ReplayFile::InputLine({9, ReplayInput::Kind::Pointer, {PointerPhase::Up, 0, {-3.5f, 2000.0f}}});
    return text;
}

TEST(ReplayFile, ReadsBackExactlyWhatWasWritten) {
    const ReplayData d = Sample();
    std::string error;
    const std::optional<ReplayData> read =
        ReplayFile::Parse(Recorded(d) + ReplayFile::EndLine(12, 0xdeadbeefcafe), error);
    // Stops the test on a refusal, since the checks below dereference the optional; the parser's
    // reason is printed.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->build, d.build);
    EXPECT_EQ(read->tuning, d.tuning);
    EXPECT_EQ(read->seed, d.seed);
    EXPECT_EQ(read->randomState, d.randomState);
    EXPECT_EQ(read->stage, 3);
    EXPECT_TRUE(read->autoplay);
    // Sample leaves this flag at its default, so the check shows that reading does not turn it on.
    EXPECT_FALSE(read->exitOnResults);
    EXPECT_EQ(read->startFrame, 4711u);
    // Bit for bit: a replay that rounds its clock by one ulp would step differently.
    EXPECT_EQ(read->time, d.time);
    EXPECT_EQ(read->unscaledTime, d.unscaledTime);
    EXPECT_EQ(read->fixedAccumulator, d.fixedAccumulator);
    EXPECT_EQ(read->deltaTime, d.deltaTime);
    EXPECT_EQ(read->unscaledDeltaTime, d.unscaledDeltaTime);
    EXPECT_EQ(read->screenWidth, 540);
    EXPECT_EQ(read->savedInts, d.savedInts);
    EXPECT_EQ(read->savedBools, d.savedBools);
    // Delta records are not stored among the inputs; they are reached through DeltaAt.
    ASSERT_EQ(read->inputs.size(), 5u);
    EXPECT_EQ(read->inputs[1].pointer.pointerId, 3);
    EXPECT_EQ(read->inputs[1].pointer.position.x, 541.1f);
    EXPECT_EQ(read->inputs[1].pointer.phase, PointerPhase::Move);
    EXPECT_EQ(read->inputs[2].kind, ReplayInput::Kind::Back);
    EXPECT_EQ(read->inputs[3].kind, ReplayInput::Kind::FocusLost);
    EXPECT_EQ(read->inputs[4].pointer.position.y, 2000.0f);
    EXPECT_EQ(read->DeltaAt(1), 1.0f / 60);
    // Frame 50 has no delta record of its own, so the latest earlier one, from frame 2, still
    // applies, even past the end frame 12.
    EXPECT_EQ(read->DeltaAt(50), 0.0174f);
    ASSERT_TRUE(read->endFrame);
    EXPECT_EQ(*read->endFrame, 12);
    // The hash needs 48 bits, so cutting it to 32 would be noticed.
    EXPECT_EQ(read->endHash, 0xdeadbeefcafeull);
    EXPECT_FALSE(read->tornLastLine);
}

TEST(ReplayFile, AFileCutShortKeepsEveryWholeLine) {
    const std::string text = Recorded(Sample());
    std::string error;
    // A kill between two records: no end, every input kept.
    std::optional<ReplayData> read = ReplayFile::Parse(text, error);
    ASSERT_TRUE(read) << error;
    // A recording without an end line is accepted, and the empty endFrame is how a reader can
    // tell.
    EXPECT_FALSE(read->endFrame);
    EXPECT_EQ(read->inputs.size(), 5u);
    // A crash inside a write: the torn line is dropped, the rest stands.
    read = ReplayFile::Parse(text + "ptr 10 move 0 44", error);
    // The appended text has neither a checksum nor a newline. As the unfinished last line it is
    // dropped and flagged, whereas a complete line without a checksum gets the whole file refused,
    // as the next test shows.
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->tornLastLine);
    EXPECT_EQ(read->inputs.size(), 5u);
}

TEST(ReplayFile, DamagedOrForeignFilesAreRefusedWithTheReason) {
    const std::string good = Recorded(Sample());
    // Ends right after the header, so a case can append its own record at a low frame such as 5
    // without clashing with the frames in the full recording.
    const std::string header = ReplayFile::HeaderText(Sample());
    // The searched text must be present: otherwise find returns npos and replace throws
    // std::out_of_range, so a change in the written format stops the test loudly.
    auto replaceFirst = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The header with one field of its clock line replaced.
    auto clockWith = [&](std::size_t field, const std::string& value) {
        // Takes the clock line up to " #", where its checksum starts. Field 0 is the word "clock"
        // itself, 1 the start frame, 2 the time, 3 the unscaled time, 4 the accumulator, 5 the
        // time scale and 6 the frame delta.
        const std::size_t at = header.find("clock ");
        const std::string line = header.substr(at, header.find(" #", at) - at);
        std::vector<std::string> tokens;
        // Splits at single spaces. For "clock 4711" (10 characters) the tokens are 0 to 5 and 6 to
        // 10; from then becomes 11 and the loop ends.
        for (std::size_t from = 0, to; from <= line.size(); from = to + 1) {
            to = line.find(' ', from);
            // Needed for the last token: npos + 1 wraps to 0, and the loop would start over
            // without end.
            if (to == std::string::npos) to = line.size();
            tokens.push_back(line.substr(from, to - from));
        }
        tokens[field] = value;
        std::string changed = tokens[0];
        for (std::size_t i = 1; i < tokens.size(); ++i) changed += " " + tokens[i];
        // Swaps the whole sealed line, old checksum included, so the changed value passes the
        // checksum and reaches the range check.
        return replaceFirst(header, ReplayFile::Seal(line), ReplayFile::Seal(changed));
    };
    struct Case {
        std::string text;
        // A fragment of the expected message, not all of it.
        std::string error;
    };
    // Records passed through Seal carry a valid checksum, so it is their content that is refused;
    // the plain text replacements leave the checksum stale or gone. Floating-point fields are the
    // hex of their bits, so 41200000 is 10. Several integers sit just past a limit: pointer id
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits, and 2147483648 is one more than
    // a 32-bit int holds.
    const Case cases[] = {
        {"", "empty file"},
        {"PK\x03\x04 binary junk\n", "line 1: not a replay file"},
        {ReplayFile::Seal("turret-arena-replay 2") + header.substr(header.find('\n') + 1),
         "replay format 2, this build reads format 1"},
        // One changed byte in a pointer position: the line's checksum no longer matches.
        {replaceFirst(good, "ptr 2 move 3", "ptr 2 move 4"), "damaged (checksum does not match)"},
        {replaceFirst(good, "begin #", "begin  "), "damaged (no checksum)"},
        // The header alone, cut before "begin": not enough to replay anything.
        {header.substr(0, header.find("begin")), "the header is incomplete"},
        {ReplayFile::Seal("turret-arena-replay 1") + ReplayFile::Seal("begin"), "the header misses"},
        {header + ReplayFile::Seal("ptr 5 jump 0 0 0"), "unknown pointer phase"},
        {header + ReplayFile::Seal("ptr 0 down 0 0 0"), "bad or out-of-order frame"},
        {header + ReplayFile::DeltaLine(5, 1) + ReplayFile::DeltaLine(4, 1), "bad or out-of-order frame"},
        {header + ReplayFile::Seal("dt 5 7f800000"), "frame delta out of range"},
        {header + ReplayFile::Seal("ptr 5 down 0 zz 0"), "bad value in 'ptr'"},
        {header + ReplayFile::Seal("teleport 5"), "unexpected record 'teleport'"},
        {header + ReplayFile::EndLine(5, 1) + ReplayFile::DeltaLine(6, 1), "a record after the end"},
        // Resealed by hand (the checksums guard against damage, not tampering): every clock and frame
        // field is checked against its range and the refusal names it.
        {clockWith(4, "7e37e43c8800759c"), "fixed-step accumulator out of range in 'clock'"},  // 1e300
        {clockWith(4, "7ff0000000000000"), "fixed-step accumulator out of range"},             // +inf
        {clockWith(5, "7149f2ca"), "time scale out of range in 'clock'"},                      // 1e30
        {clockWith(5, "7f800000"), "time scale out of range"},                                 // +inf
        {clockWith(5, "7fc00000"), "time scale out of range"},                                 // NaN
        {clockWith(2, "fff0000000000000"), "time out of range in 'clock'"},                    // -inf
        {clockWith(3, "bff0000000000000"), "unscaled time out of range"},                      // -1
        {clockWith(6, "41200000"), "frame delta out of range in 'clock'"},                     // 10
        {clockWith(1, "-4"), "start frame out of range in 'clock'"},
        {replaceFirst(header, ReplayFile::Seal("stage 3"), ReplayFile::Seal("stage 99")),
         "stage out of range in 'stage'"},
        {replaceFirst(header, ReplayFile::Seal("screen 540 960"), ReplayFile::Seal("screen 540 -960")),
         "screen height out of range"},
        {header + ReplayFile::Seal("end 2147483647 1"), "frame 2147483647 beyond the last a replay may hold"},
        {header + ReplayFile::Seal("dt 99999999999 3c888889"), "beyond the last a replay may hold"},
        {header + ReplayFile::Seal("ptr 5 down 0 7f800000 0"), "pointer x out of range in 'ptr'"},
        {header + ReplayFile::Seal("ptr 5 down 4294967296 0 0"), "pointer id out of range"},
        {replaceFirst(header, ReplayFile::Seal("int I_coin 123456"),
                      ReplayFile::Seal("int I_coin 123456") + ReplayFile::Seal("int i_countTurretX 7")),
         "saved value 'i_countTurretX' is not a int key of the game"},
        {replaceFirst(header, ReplayFile::Seal("int I_coin 123456"), ReplayFile::Seal("bool I_coin 1")),
         "saved value 'I_coin' is not a bool key of the game"},
        {replaceFirst(header, ReplayFile::Seal("int I_coin 123456"),
                      ReplayFile::Seal("int I_coin 2147483648")),
         "saved value out of range in 'int'"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ReplayFile::Parse(c.text, error)) << c.error;
        // Searches for the fragment, since the full message may hold more, such as a line number.
        // Neither check stops the loop, so one run reports every failing case.
        EXPECT_NE(error.find(c.error), std::string::npos)
            << "expected '" << c.error << "', got '" << error << "'";
    }
}
}  // namespace
