#pragma once
// Desktop implementations of the platform services that need no SDL.
#include "engine/platform/services.h"

/// Reachable when some interface other than loopback is up and has an IPv4 or IPv6 address.
class InterfaceNetworkStatus : public INetworkStatus {
  public:
    bool IsReachable() override;
};

class SystemClock : public IClock {
  public:
    std::tm LocalNow() override;
};
