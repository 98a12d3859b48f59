#pragma once
// A local clock set to a chosen moment that runs on in real time from there (the --date development
// flag: app tests walk through days with it), and the parser of the moments it takes.
#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>

#include "engine/platform/services.h"

/// "YYYY-MM-DD" (midnight) or "YYYY-MM-DDTHH:MM", a real calendar date in years 1970..9999; nothing for
/// anything else (30 February, 24:00, missing digits, trailing text).
std::optional<std::tm> ParseLocalMoment(std::string_view text);

class SetClock : public IClock {
  public:
    explicit SetClock(const std::tm& start);
    std::tm LocalNow() override;

  private:
    std::time_t start_;
    std::chrono::steady_clock::time_point startedAt_;
};
