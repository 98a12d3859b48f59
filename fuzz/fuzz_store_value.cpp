// Opening stored values: any type, name, nonce and sealed bytes, as a damaged or forged row would hold,
// must be refused without a crash; and a value sealed under the store's key must open to what was sealed,
// and to nothing once any byte of it changes.
#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "engine/store/pref_seal.h"

namespace {
const SealKey& Key() {
    static const SealKey key = [] {
        if (!EnsureSodium()) std::abort();
        std::array<uint8_t, kSealKeyBytes> bytes{};
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
        return *SealKey::FromBytes(bytes);
    }();
    return key;
}

// Takes `n` bytes off the front (fewer if the input runs out).
std::span<const uint8_t> Take(std::span<const uint8_t>& in, size_t n) {
    n = std::min(n, in.size());
    auto out = in.first(n);
    in = in.subspan(n);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> in(data, size);
    if (in.size() < 4) return 0;
    const auto header = Take(in, 4);
    const auto type = static_cast<PrefType>(header[0]);
    const auto nameBytes = Take(in, header[1] % 48);
    const std::string_view name(reinterpret_cast<const char*>(nameBytes.data()), nameBytes.size());
    const auto nonce = Take(in, header[2] % 40);
    const auto sealed = Take(in, header[3] % 40);

    // A forged row: whatever its sizes, it opens to nothing and leaves the output zeroed.
    std::array<uint8_t, 4> plain{};
    const size_t plainSize = header[0] % 5;
    if (OpenPrefValue(Key(), type, name, nonce, sealed, std::span(plain.data(), plainSize))) {
        // Only a value really sealed under this key can open; forging one by chance would be a break.
        if (nonce.size() != kSealNonceBytes || sealed.size() != plainSize + kSealTagBytes) std::abort();
    } else {
        for (uint8_t b : plain)
            if (b != 0) std::abort();
    }

    // A real value, sealed from the rest of the input: opens to itself, and not with a byte changed.
    const auto value = Take(in, 4);
    if (value.empty()) return 0;
    const SealedValue real = SealPrefValue(Key(), type, name, value);
    std::array<uint8_t, 4> opened{};
    const auto out = std::span(opened.data(), value.size());
    if (!OpenPrefValue(Key(), type, name, real.nonce, real.sealed, out)) std::abort();
    if (!std::equal(value.begin(), value.end(), opened.begin())) std::abort();
    std::vector<uint8_t> flipped = real.sealed;
    flipped[header[1] % flipped.size()] ^= static_cast<uint8_t>(1u << (header[2] % 8));
    if (OpenPrefValue(Key(), type, name, real.nonce, flipped, out)) std::abort();
    return 0;
}
