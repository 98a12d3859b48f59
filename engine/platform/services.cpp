/*
 * Keeps one replaceable object per platform service, each in a function-local static that starts
 * with a fallback, so the getters can return a reference before the app has installed anything.
 * Install hands a slot a new owner and destroys the old object, so a reference taken earlier must
 * not be kept across it. The same namespace holds the https check that the URL openers run before
 * acting, the list of focus-loss subscribers and the saved-data flag.
 */
#include "engine/platform/services.h"

#include <cctype>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/desktop_services.h"

namespace {

// Until the app installs the system opener, addresses are checked and logged but not opened.
class LoggingUrlOpener : public IUrlOpener {
  public:
    bool Open(std::string_view url) override {
        if (!Platform::IsSafeHttpsUrl(url)) {
            LogWarning("Refused to open '{}': only https addresses are opened", url);
            return false;
        }
        LogWarning("No system URL opener installed; not opening {}", url);
        return false;
    }
};

// Built on the first call, so code that runs during another file's static initialisation still
// finds an opener here.
std::unique_ptr<IUrlOpener>& UrlSlot() {
    static std::unique_ptr<IUrlOpener> slot = std::make_unique<LoggingUrlOpener>();
    return slot;
}
std::unique_ptr<INetworkStatus>& NetworkSlot() {
    static std::unique_ptr<INetworkStatus> slot = std::make_unique<InterfaceNetworkStatus>();
    return slot;
}
std::unique_ptr<IClock>& ClockSlot() {
    static std::unique_ptr<IClock> slot = std::make_unique<SystemClock>();
    return slot;
}

std::unique_ptr<IRewardedAds>& AdsSlot() {
    static std::unique_ptr<IRewardedAds> slot = std::make_unique<NoRewardedAds>();
    return slot;
}

struct FocusSubscriber {
    int id;
    void (*callback)(void*);
    void* context;
};
std::vector<FocusSubscriber> gFocusSubscribers;
int gNextFocusId = 1;
bool gSavedDataBehind = false;

}  // namespace

namespace Platform {

IUrlOpener& Url() {
    return *UrlSlot();
}
INetworkStatus& Network() {
    return *NetworkSlot();
}
IClock& Clock() {
    return *ClockSlot();
}

IRewardedAds& Ads() {
    return *AdsSlot();
}

void Install(std::unique_ptr<IUrlOpener> opener) {
    // Null is ignored: a slot is never empty, which is what lets the getters dereference without a
    // check.
    if (opener) UrlSlot() = std::move(opener);
}
void Install(std::unique_ptr<INetworkStatus> network) {
    if (network) NetworkSlot() = std::move(network);
}
void Install(std::unique_ptr<IClock> clock) {
    if (clock) ClockSlot() = std::move(clock);
}

void Install(std::unique_ptr<IRewardedAds> ads) {
    if (ads) AdsSlot() = std::move(ads);
}

bool IsSafeHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // At least one character must follow the 8-character scheme, which also keeps the loop below
    // inside the view.
    if (url.size() <= kScheme.size() || url.size() > 2048) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    // Printable ASCII only: no spaces, controls or bytes a shell or launcher might treat specially.
    for (char ch : url) {
        // As a signed char, a byte of 0x80 or more would be negative; unsigned, it falls under the
        // 0x7F test.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F || ch == '"' || ch == '\\' || ch == '`' || ch == '<' || ch == '>')
            return false;
    }
    // A host must follow the scheme: not empty, not starting with a separator, no credentials.
    std::string_view rest = url.substr(kScheme.size());
    // For a rest of "host:443/a?b" the authority is "host:443" and the host "host"; ":443" alone
    // leaves an empty host and is refused.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority.substr(0, authority.rfind(':'));
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    return true;
}

void NotifyFocusLost() {
    // Index loop: a callback may subscribe or unsubscribe.
    for (std::size_t i = 0; i < gFocusSubscribers.size(); ++i) {
        // A copy, because a callback that subscribes can reallocate the vector while its own entry
        // is in use.
        FocusSubscriber s = gFocusSubscribers[i];
        s.callback(s.context);
    }
}

int OnFocusLost(void (*callback)(void*), void* context) {
    // Ids start at 1, so 0 can stand for no subscription; unsubscribing 0 or an unknown id changes
    // nothing.
    if (!callback) return 0;
    gFocusSubscribers.push_back({gNextFocusId, callback, context});
    return gNextFocusId++;
}

void UnsubscribeFocusLost(int id) {
    std::erase_if(gFocusSubscribers, [id](const FocusSubscriber& s) { return s.id == id; });
}

void SetSavedDataBehind(bool behind) {
    gSavedDataBehind = behind;
}
bool SavedDataBehind() {
    return gSavedDataBehind;
}

}  // namespace Platform
