#pragma once
// The game's store page, opened by every rate button. Only an https address opens; anything else is
// refused with a log line.
#include <string_view>

namespace StorePage {
/// Opens `url` with the system; false (and a log line) when it is not an https address.
bool Open(std::string_view url);
}  // namespace StorePage
