#pragma once
// Desktop implementations of the platform services that need no SDL.
#include "engine/platform/services.h"

/// Reachable when some interface other than loopback is up and has an IPv4 or IPv6 address.
/// The answer is kept for a short while: the battle asks every frame, and listing the interfaces is a
/// system call that would otherwise cost most of a frame.
class InterfaceNetworkStatus : public INetworkStatus {
  public:
    static constexpr double kRecheckSeconds = 0.5;
    bool IsReachable() override;

  private:
    bool cached_ = false;
    double checkedAt_ = -1e9;  ///< steady-clock seconds of the last real check
};

class SystemClock : public IClock {
  public:
    std::tm LocalNow() override;
};
