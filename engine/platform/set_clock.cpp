/*
 * Parses a date, with or without a time, into local calendar fields, and runs a clock on from such
 * a moment. The parser checks the shape of the text before the ranges of its numbers. The clock
 * adds elapsed steady time to its start, so changes to the system's clock do not move it.
 */
#include "engine/platform/set_clock.h"

#include <charconv>

namespace {
// Each character is checked first because from_chars alone would take a minus sign and would stop
// quietly at the "x" of "1x".
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + at, text.data() + at + count, out);
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

std::optional<std::tm> ParseLocalMoment(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The two exact lengths rule out trailing text and make the fixed indexes below valid.
    if (!(text.size() == 10 || text.size() == 16)) return std::nullopt;
    if (!Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) || text[7] != '-' ||
        !Digits(text, 8, 2, day))
        return std::nullopt;
    if (text.size() == 16 &&
        (text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute)))
        return std::nullopt;
    // The month is tested before DaysInMonth, which uses it as a table index.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;  // whatever daylight saving time the local zone has on that day
    return tm;
}

SetClock::SetClock(const std::tm& start) : startedAt_(std::chrono::steady_clock::now()) {
    // mktime reads the fields as local time and normalises its argument, so it works on a copy.
    std::tm copy = start;
    start_ = std::mktime(&copy);
}

std::tm SetClock::LocalNow() {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - startedAt_)
            .count();
    const std::time_t now = start_ + static_cast<std::time_t>(elapsed);
    // Converting anew on each call carries the time over midnight, month ends and daylight saving
    // changes.
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
