#pragma once
// The browser's answer to "is there a network": navigator.onLine, which the page keeps up to date from
// the window's online and offline events (web/pre.js). The interface listing of the desktop means nothing
// inside a browser, which reports no interfaces at all.
#include "engine/platform/services.h"

class WebNetworkStatus : public INetworkStatus {
  public:
    bool IsReachable() override;
};
