/*
 * Answers network reachability from a briefly cached scan of the system's interfaces, and reads
 * local time afresh per call.
 */
#include "engine/platform/desktop_services.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <ctime>

bool InterfaceNetworkStatus::IsReachable() {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (now - checkedAt_ < kRecheckSeconds) return cached_;
    checkedAt_ = now;
    // Cleared before listing, so a getifaddrs failure is also remembered as unreachable until the
    // next recheck.
    cached_ = false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
        // An interface without an address is listed with a null ifa_addr.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        reachable = up && !(a->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    cached_ = reachable;
    return reachable;
}

std::tm SystemClock::LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Writes into our own buffer; localtime would share a static one.
    localtime_r(&now, &local);
    return local;
}
