#pragma once
// Fakes of the platform services for tests: they record what was asked and return what they are told.
#include <string>
#include <vector>

#include "engine/platform/services.h"

class FakeUrlOpener : public IUrlOpener {
  public:
    std::vector<std::string> opened;  ///< addresses accepted, in order
    bool Open(std::string_view url) override {
        if (!Platform::IsSafeHttpsUrl(url)) return false;
        opened.emplace_back(url);
        return true;
    }
};

class FakeNetworkStatus : public INetworkStatus {
  public:
    bool reachable = true;
    bool IsReachable() override { return reachable; }
};

class FakeClock : public IClock {
  public:
    std::tm now{};
    std::tm LocalNow() override { return now; }
};

/// A local moment for a fake clock: year, month 1..12, day 1..31, hour, minute.
inline std::tm LocalMoment(int year, int month, int day, int hour = 12, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return tm;
}
