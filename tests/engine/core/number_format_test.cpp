#include "engine/core/number_format.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace {
// Runs C library calls under a locale for this thread only, then restores the previous one.
class ScopedCLocale {
  public:
    // newlocale returns null for a locale that is not installed; the thread's locale is then left
    // untouched and the destructor has nothing to undo.
    explicit ScopedCLocale(const char* name)
        : handle_(newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr))) {
        if (Available()) previous_ = uselocale(handle_);
    }
    ~ScopedCLocale() {
        if (!Available()) return;
        // The order matters: the thread must be switched back before the handle is freed, since a
        // locale in use must not be freed.
        uselocale(previous_);
        freelocale(handle_);
    }
    // Two copies would restore and free the same handle twice.
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;
    bool Available() const { return handle_ != static_cast<locale_t>(nullptr); }

  private:
    locale_t handle_;
    locale_t previous_ = static_cast<locale_t>(nullptr);
};

// The ' (grouping) flag is POSIX, not ISO C++, hence the local warning switch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
std::string CGrouped(long long value) {
    // LLONG_MIN has a sign, 19 digits and, in groups of three, 6 separators. Even at three bytes
    // per separator that is 38 bytes plus the terminator.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%'lld", value);
    return buffer;
}

std::string CGrouped(double value) {
    // The largest values passed in here, 1e20 and -1e20, have 21 digits, so grouping leaves plenty
    // of room.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%'.0f", value);
    return buffer;
}
#pragma GCC diagnostic pop

class NumberFormatTest : public ::testing::Test {
  protected:
    void TearDown() override { NumberFormat::Reset(); }
    void UseLocale(const char* name) {
        if (!NumberFormat::SetLocale(name)) GTEST_SKIP() << "locale " << name << " is not installed here";
    }
};

// Locales with single- and multi-byte separators and regular, Indian and irregular grouping.
class NumberFormatLocaleTest : public NumberFormatTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NumberFormatLocaleTest, WholeNumbersGroupLikeTheCLibrary) {
    UseLocale(GetParam());
    ScopedCLocale c(GetParam());
    // The values sit around the first separator (999 and 1000) and at the ends of the range. The
    // magnitude of LLONG_MIN does not fit in a long long, so it cannot simply be negated.
    const long long values[] = {0,       7,          999,     1000,          12345,    123456,
                                1234567, 1234567890, INT_MAX, LLONG_MAX,     -1,       -999,
                                -1000,   -1234567,   INT_MIN, LLONG_MIN + 1, LLONG_MIN};
    for (long long v : values) EXPECT_EQ(FormatN0(v), CGrouped(v)) << GetParam() << " " << v;
}

TEST_P(NumberFormatLocaleTest, RealsRoundHalfToEvenThenGroupLikeTheCLibrary) {
    UseLocale(GetParam());
    ScopedCLocale c(GetParam());
    // %.0f also rounds half to even under the default rounding mode.
    const double values[] = {
        0.5,  1.5,  2.5, 3.5, -2.5, 999.5, 1234567.5, 1234568.5, -1234567.49, 9.3e18, 1.8446744073709552e19,
        1e20, -1e20};
    for (double v : values) EXPECT_EQ(FormatN0(v), CGrouped(v)) << GetParam() << " " << v;
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberFormatLocaleTest,
                         ::testing::Values("en_US.UTF-8", "de_DE.UTF-8", "hi_IN.UTF-8", "en_IN.UTF-8",
                                           "fr_FR.UTF-8", "de_CH.UTF-8", "unm_US.UTF-8", "C"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;  // "en_US.UTF-8" -> "en_US_UTF_8"
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Spelled out so that a wrong comparison setup cannot hide an ungrouped result.
TEST_F(NumberFormatTest, KnownGroupings) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    // The Indian case groups the last three digits and then pairs: 1234567 becomes 12,34,567. The
    // French separator is U+202F, a single character that takes three bytes in UTF-8.
    const Case cases[] = {{"en_US.UTF-8", "-1,234,567"},
                          {"de_DE.UTF-8", "-1.234.567"},
                          {"en_IN.UTF-8", "-12,34,567"},
                          {"fr_FR.UTF-8", "-1\u202f234\u202f567"}};
    for (const Case& c : cases) {
        // A locale that is not installed is passed over, so this test checks whichever of the four
        // are present.
        if (!NumberFormat::SetLocale(c.locale)) continue;
        EXPECT_EQ(FormatN0(-1234567LL), c.expected) << c.locale;
    }
}

TEST_F(NumberFormatTest, FallbackGroupsByThreeWithCommas) {
    // Starts from German so that a leftover "." separator would show up in the results below.
    NumberFormat::SetLocale("de_DE.UTF-8");
    Logger::StartCapture();
    EXPECT_FALSE(NumberFormat::SetLocale("xx_NOWHERE.UTF-8"));
    // The failed switch must log once, and that line must name the locale asked for.
    EXPECT_EQ(Logger::Captured().size(), 1u);
    EXPECT_TRUE(Logger::CapturedContains("xx_NOWHERE.UTF-8"));
    Logger::StopCapture();
    // The missing locale replaces the previous one rather than leaving it in place.
    EXPECT_EQ(NumberFormat::LocaleName(), "");
    EXPECT_EQ(FormatN0(1234567LL), "1,234,567");
    EXPECT_EQ(FormatN0(-1000), "-1,000");
    EXPECT_EQ(FormatN0(999u), "999");
    // The largest unsigned value is above LLONG_MAX, so it would turn negative if it were
    // formatted through a signed type.
    EXPECT_EQ(FormatN0(ULLONG_MAX), "18,446,744,073,709,551,615");
    EXPECT_EQ(FormatN0(LLONG_MIN), "-9,223,372,036,854,775,808");
    // FormatGeneral falls back to the point as decimal separator and does not group the thousands.
    EXPECT_EQ(FormatGeneral(1234.5f), "1234.5");
}

TEST_F(NumberFormatTest, RealsRoundHalfToEven) {
    struct Case {
        double value;
        const char* expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. -0.4 and -0.5 round to zero
    // and must lose their sign. NaN and the infinities are written as words without grouping.
    const Case cases[] = {{2.5, "2"},       {3.5, "4"},   {-2.5, "-2"},      {0.5, "0"},
                          {-0.4, "0"},      {-0.5, "0"},  {1.49, "1"},       {1234567.5, "1,234,568"},
                          {-1e3, "-1,000"}, {NAN, "nan"}, {INFINITY, "inf"}, {-INFINITY, "-inf"}};
    for (const Case& c : cases) EXPECT_EQ(FormatN0(c.value), c.expected) << c.value;
}

TEST_F(NumberFormatTest, GeneralIsShortestWithTheLocaleDecimalSeparator) {
    struct Case {
        float value;
        const char* english;
        const char* german;
    };
    // 1e-5f keeps a two-digit exponent and has no separator to replace, so both languages agree on
    // it, as they do on whole values.
    const Case cases[] = {{0.5f, "0.5", "0,5"},
                          {1.2f, "1.2", "1,2"},
                          {10.0f, "10", "10"},
                          {0.1f, "0.1", "0,1"},
                          {3.14159f, "3.14159", "3,14159"},
                          {1e-5f, "1e-05", "1e-05"},
                          {-2.75f, "-2.75", "-2,75"},
                          {123456.0f, "123456", "123456"}};
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        // A missing locale counts as a failure here, unlike in KnownGroupings, and the loop still
        // tries the other one.
        if (!NumberFormat::SetLocale(locale)) {
            ADD_FAILURE() << "locale " << locale << " is not installed here";
            continue;
        }
        bool german = std::string(locale) == "de_DE.UTF-8";
        for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value), german ? c.german : c.english);
    }
}

TEST_F(NumberFormatTest, GeneralReadsBackAsTheSameFloat) {
    // 16777217 is 2^24 + 1, which a float cannot hold, so the value tested is 16777216.
    // FLT_TRUE_MIN is the smallest subnormal.
    const float values[] = {0.5f,     1.2f,        10.0f, 0.1f,    3.14159f, 1e-5f,        -2.75f,
                            1.0f / 3, 16777217.0f, 1e10f, FLT_MAX, FLT_MIN,  FLT_TRUE_MIN, -0.0f};
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        UseLocale(locale);
        // strtof takes its decimal separator from the thread's locale. Without this line it would
        // stop at the comma of "0,5", and the check on *end would fail.
        ScopedCLocale c(locale);
        for (float v : values) {
            std::string text = FormatGeneral(v);
            char* end = nullptr;
            float back = std::strtof(text.c_str(), &end);
            EXPECT_EQ(*end, '\0') << locale << " " << text;
            EXPECT_EQ(back, v) << locale << " " << text;
            // -0.0 equals 0.0, so only the sign bit shows whether the minus survived.
            EXPECT_EQ(std::signbit(back), std::signbit(v)) << locale << " " << text;
        }
    }
}
}  // namespace
