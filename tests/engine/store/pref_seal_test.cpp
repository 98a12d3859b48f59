/*
 * Checks that a sealed preference value opens only with everything it was sealed with. Sealing
 * yields a nonce and the sealed bytes; opening takes both back together with the key, type and
 * name, and fills a buffer of the caller's. The tests change one of these at a time and expect a
 * refusal. Each test has its own fresh key.
 */
#include "engine/store/pref_seal.h"

#include <gtest/gtest.h>

#include <array>

namespace {
class PrefSealTest : public ::testing::Test {
  protected:
    static SealKey FreshKey() {
        // libsodium has to be initialised before a key is generated. As this runs from a member
        // initialiser, it happens before any test body.
        EXPECT_TRUE(EnsureSodium());
        return SealKey::Generate();
    }
    SealKey key = FreshKey();
    const std::array<uint8_t, 4> plain = {1, 2, 3, 4};
    std::array<uint8_t, 4> out{};
};

TEST_F(PrefSealTest, OpensWhatItSealed) {
    const SealedValue value = SealPrefValue(key, PrefType::Int, "I_coin", plain);
    // The sealed form is longer than the plain one by exactly the tag, here 4 bytes plus the tag.
    EXPECT_EQ(value.sealed.size(), plain.size() + kSealTagBytes);
    EXPECT_TRUE(OpenPrefValue(key, PrefType::Int, "I_coin", value.nonce, value.sealed, out));
    EXPECT_EQ(out, plain);
}

TEST_F(PrefSealTest, KeyNameTypeAndSealKeyAreAllBound) {
    const SealedValue value = SealPrefValue(key, PrefType::Int, "I_coin", plain);
    // One thing differs on each line, first the name, then the type, then the key, so each refusal
    // has a single cause.
    EXPECT_FALSE(OpenPrefValue(key, PrefType::Int, "I_trophy", value.nonce, value.sealed, out));
    EXPECT_FALSE(OpenPrefValue(key, PrefType::Bool, "I_coin", value.nonce, value.sealed, out));
    EXPECT_FALSE(OpenPrefValue(FreshKey(), PrefType::Int, "I_coin", value.nonce, value.sealed, out));
    EXPECT_EQ(out, (std::array<uint8_t, 4>{}));  // nothing half-opened is left behind
}

TEST_F(PrefSealTest, EveryBitOfNonceAndSealedValueCounts) {
    const SealedValue value = SealPrefValue(key, PrefType::Int, "k", plain);
    for (size_t i = 0; i < value.nonce.size() * 8; ++i) {
        auto nonce = value.nonce;
        // i / 8 picks the byte and i % 8 the bit: for i = 10 that is byte 1, mask 4. The copy is
        // made anew each round, so exactly one bit is wrong.
        nonce[i / 8] ^= static_cast<uint8_t>(1u << (i % 8));
        EXPECT_FALSE(OpenPrefValue(key, PrefType::Int, "k", nonce, value.sealed, out)) << "nonce bit " << i;
    }
    // This range takes in the tag as well as the four encrypted bytes.
    for (size_t i = 0; i < value.sealed.size() * 8; ++i) {
        auto sealed = value.sealed;
        sealed[i / 8] ^= static_cast<uint8_t>(1u << (i % 8));
        EXPECT_FALSE(OpenPrefValue(key, PrefType::Int, "k", value.nonce, sealed, out)) << "sealed bit " << i;
    }
}

TEST_F(PrefSealTest, WrongSizesAreRefused) {
    const SealedValue value = SealPrefValue(key, PrefType::Int, "k", plain);
    std::array<uint8_t, 1> tooSmall{};
    // The output buffer has to fit the plain value: one byte is offered where four are needed.
    EXPECT_FALSE(OpenPrefValue(key, PrefType::Int, "k", value.nonce, value.sealed, tooSmall));
    EXPECT_FALSE(OpenPrefValue(key, PrefType::Int, "k", std::span(value.nonce).first(12), value.sealed, out));
    EXPECT_FALSE(OpenPrefValue(key, PrefType::Int, "k", value.nonce, std::span(value.sealed).first(10), out));
    // With no sealed bytes there is not even a tag to check, so the size alone must lead to
    // refusal.
    EXPECT_FALSE(OpenPrefValue(key, PrefType::Int, "k", value.nonce, std::span<const uint8_t>(), out));
}

TEST_F(PrefSealTest, EachSealTakesAFreshNonce) {
    // Both calls get the same input, so the different sealed bytes come from the nonce alone.
    const SealedValue a = SealPrefValue(key, PrefType::Int, "k", plain);
    const SealedValue b = SealPrefValue(key, PrefType::Int, "k", plain);
    EXPECT_NE(a.nonce, b.nonce);
    EXPECT_NE(a.sealed, b.sealed);
}

TEST(SealKeyTest, OnlyExactlyThirtyTwoBytesMakeAKey) {
    // One byte more than a key, so that 31, 33 and 32 bytes can all be taken from the same array.
    std::array<uint8_t, 33> bytes{};
    EXPECT_FALSE(SealKey::FromBytes(std::span(bytes).first(31)).has_value());
    EXPECT_FALSE(SealKey::FromBytes(bytes).has_value());
    ASSERT_TRUE(SealKey::FromBytes(std::span(bytes).first(32)).has_value());
}
}  // namespace
