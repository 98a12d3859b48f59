#pragma once
// Numbers as the player reads them, in the configured locale: group separators for whole numbers and the
// locale's decimal separator for reals. The locale's data is read once, at SetLocale, from the C library
// (separators there may be several bytes of UTF-8, e.g. a narrow no-break space).
#include <concepts>
#include <string>

namespace NumberFormat {
/// Uses the named locale ("en_US.UTF-8", "de_DE.UTF-8", ...) for every later call and returns true.
/// When it is not installed, logs one line and falls back (returning false) to the style used before any
/// call: ',' between groups of three digits and '.' as the decimal separator, so a missing locale still
/// shows readable, grouped numbers.
bool SetLocale(const std::string& name);
/// Back to the fallback style, without logging.
void Reset();
/// The locale in use, or "" while the fallback is in use.
const std::string& LocaleName();
}  // namespace NumberFormat

/// A whole number with the locale's group separators and grouping, '-' before negative numbers.
std::string FormatN0(long long value);
std::string FormatN0(unsigned long long value);
/// Rounds half to even first (2.5 gives "2", 3.5 gives "4"); -0 shows as "0"; NaN and infinities read
/// "nan", "inf" and "-inf".
std::string FormatN0(double value);

/// Other integer types, so that FormatN0(someInt) is not ambiguous between the overloads above.
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatN0(T value) {
    if constexpr (std::signed_integral<T>) {
        return FormatN0(static_cast<long long>(value));
    } else {
        return FormatN0(static_cast<unsigned long long>(value));
    }
}

/// The shortest text that reads back as the same float, with the locale's decimal separator and no
/// grouping: 0.5 gives "0.5" ("0,5" in de_DE), 10 gives "10".
std::string FormatGeneral(float value);
