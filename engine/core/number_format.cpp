#include "engine/core/number_format.h"

#include <fmt/format.h>
#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace {
struct LocaleData {
    std::string name;
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    // Group sizes from the right, as the C library gives them: the last size repeats, and a size of
    // zero or less (or CHAR_MAX) means the remaining digits stay ungrouped.
    std::string grouping = "\3";
};

LocaleData& Current() {
    static LocaleData data;
    return data;
}

// Inserts the group separator into a string of digits, following the C library's grouping rules.
std::string Group(bool negative, std::string_view digits) {
    const LocaleData& locale = Current();
    std::vector<size_t> groupEnds;  // digit counts from the right after which a separator goes
    if (!locale.groupSeparator.empty()) {
        size_t position = 0;
        size_t index = 0;
        while (true) {
            char size = locale.grouping[index];
            if (size <= 0 || size == CHAR_MAX) break;
            position += static_cast<size_t>(size);
            if (position >= digits.size()) break;
            groupEnds.push_back(position);
            if (index + 1 < locale.grouping.size()) ++index;
        }
    }
    std::string text;
    text.reserve(digits.size() + 1 + groupEnds.size() * locale.groupSeparator.size());
    if (negative) text += '-';
    size_t next = groupEnds.size();
    for (size_t i = 0; i < digits.size(); ++i) {
        size_t remaining = digits.size() - i;
        if (next > 0 && remaining == groupEnds[next - 1]) {
            text += locale.groupSeparator;
            --next;
        }
        text += digits[i];
    }
    return text;
}

std::string GroupMagnitude(bool negative, unsigned long long magnitude) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    return Group(negative && magnitude != 0,
                 std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}
}  // namespace

namespace NumberFormat {
bool SetLocale(const std::string& name) {
    locale_t handle = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (handle == static_cast<locale_t>(nullptr)) {
        LogWarning(
            "Number format: locale \"{}\" is not installed; using ',' between thousands and '.' for decimals",
            name);
        Reset();
        return false;
    }
    LocaleData data;
    data.name = name;
#ifdef GROUPING
    data.groupSeparator = nl_langinfo_l(THOUSEP, handle);
    data.decimalSeparator = nl_langinfo_l(RADIXCHAR, handle);
    data.grouping = nl_langinfo_l(GROUPING, handle);
#endif
    // Without GROUPING (a C library with no numeric locale tables, as in the browser build) the
    // built-in separators stand.
    freelocale(handle);
    if (data.grouping.empty()) data.grouping = std::string(1, CHAR_MAX);  // no grouping at all
    Current() = std::move(data);
    return true;
}

void Reset() {
    Current() = LocaleData{};
}

const std::string& LocaleName() {
    return Current().name;
}
}  // namespace NumberFormat

std::string FormatN0(long long value) {
    // Negating in unsigned arithmetic keeps LLONG_MIN exact.
    auto magnitude = static_cast<unsigned long long>(value);
    if (value < 0) magnitude = 0ULL - magnitude;
    return GroupMagnitude(value < 0, magnitude);
}

std::string FormatN0(unsigned long long value) {
    return GroupMagnitude(false, value);
}

std::string FormatN0(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    double rounded = std::nearbyint(value);
    double magnitude = std::fabs(rounded);
    constexpr double kTwoTo64 = 18446744073709551616.0;
    if (magnitude < kTwoTo64) return GroupMagnitude(rounded < 0, static_cast<unsigned long long>(magnitude));
    // Beyond 64 bits: the value is a whole number, so fixed notation with no decimals is exact.
    return Group(rounded < 0, fmt::format("{:.0f}", magnitude));
}

std::string FormatGeneral(float value) {
    std::string text = fmt::format("{}", value);
    const std::string& separator = Current().decimalSeparator;
    if (separator != ".") {
        size_t point = text.find('.');
        if (point != std::string::npos) text.replace(point, 1, separator);
    }
    return text;
}
