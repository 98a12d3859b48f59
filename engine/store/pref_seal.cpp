/*
 * Encrypts and authenticates single preference values with libsodium's XChaCha20-Poly1305. Sealing
 * returns a new random nonce beside the ciphertext and its tag; opening succeeds only with the
 * same key, nonce, type and name. EnsureSodium has to return true before the other functions are
 * used, as none of them checks it.
 */
#include "engine/store/pref_seal.h"

#include <sodium.h>

#include <algorithm>

#include "engine/core/log.h"

static_assert(kSealKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(kSealNonceBytes == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kSealTagBytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);

namespace {
// Type byte, then the key name. Keys are short; a longer one is sealed all the same.
std::vector<uint8_t> AssociatedData(PrefType type, std::string_view name) {
    // The type and name are authenticated but not stored in the result, so a sealed value copied
    // under another name, or read as another type, fails to open.
    std::vector<uint8_t> data;
    data.reserve(1 + name.size());
    data.push_back(static_cast<uint8_t>(type));
    data.insert(data.end(), name.begin(), name.end());
    return data;
}
}  // namespace

SealKey::~SealKey() {
    // Unlike a plain memset, this wipe is not optimised away for an object about to die.
    sodium_memzero(bytes.data(), bytes.size());
}

SealKey SealKey::Generate() {
    SealKey key;
    crypto_aead_xchacha20poly1305_ietf_keygen(key.bytes.data());
    return key;
}

std::optional<SealKey> SealKey::FromBytes(std::span<const uint8_t> source) {
    if (source.size() != kSealKeyBytes) return std::nullopt;
    SealKey key;
    std::copy(source.begin(), source.end(), key.bytes.begin());
    return key;
}

bool EnsureSodium() {
    // Runs once, so a failure is logged once and remembered; sodium_init returns 1 when already
    // initialised, which counts as success.
    static const bool ready = [] {
        if (sodium_init() >= 0) return true;
        LogWarning("Preference store: libsodium could not be initialised; saved data is not available");
        return false;
    }();
    return ready;
}

SealedValue SealPrefValue(const SealKey& key, PrefType type, std::string_view name,
                          std::span<const uint8_t> plain) {
    SealedValue out;
    randombytes_buf(out.nonce.data(), out.nonce.size());
    // Room for the 16-byte tag after the ciphertext: 4 plain bytes become 20.
    out.sealed.resize(plain.size() + kSealTagBytes);
    const std::vector<uint8_t> ad = AssociatedData(type, name);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out.sealed.data(), &sealedSize, plain.data(), plain.size(),
                                               ad.data(), ad.size(), nullptr, out.nonce.data(),
                                               key.Bytes().data());
    out.sealed.resize(sealedSize);
    return out;
}

bool OpenPrefValue(const SealKey& key, PrefType type, std::string_view name, std::span<const uint8_t> nonce,
                   std::span<const uint8_t> sealed, std::span<uint8_t> plain) {
    // Cleared first, so a size mismatch leaves zeros in the caller's buffer, not old contents.
    std::fill(plain.begin(), plain.end(), uint8_t{0});
    // The exact match keeps decryption within `plain`: 20 sealed bytes open only into a 4-byte
    // buffer.
    if (nonce.size() != kSealNonceBytes || sealed.size() != plain.size() + kSealTagBytes) return false;
    const std::vector<uint8_t> ad = AssociatedData(type, name);
    unsigned long long plainSize = 0;
    return crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainSize, nullptr, sealed.data(),
                                                      sealed.size(), ad.data(), ad.size(), nonce.data(),
                                                      key.Bytes().data()) == 0 &&
           plainSize == plain.size();
}
