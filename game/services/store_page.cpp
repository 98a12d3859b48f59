/*
 * Checks that an address is https before handing it to the system, whose answer Open passes back.
 */
#include "game/services/store_page.h"

#include "engine/core/log.h"
#include "engine/platform/services.h"

namespace StorePage {
bool Open(std::string_view url) {
    if (!Platform::IsSafeHttpsUrl(url)) {
        LogWarning("Store page not opened: '{}' is not an https address", url);
        return false;
    }
    return Platform::Url().Open(url);
}
}  // namespace StorePage
