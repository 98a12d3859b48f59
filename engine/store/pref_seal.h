#pragma once
// Sealing of stored values: XChaCha20-Poly1305 (IETF) with a fresh random nonce per value. The associated
// data is the value's type followed by the key name, so a value copied onto another key, or relabelled as
// another type, fails to open.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Stored in the type column and bound into the associated data; never renumber.
enum class PrefType : uint8_t { Int = 1, Bool = 2, CommitMark = 0x7e, KeyCheck = 0x7f };

inline constexpr size_t kSealKeyBytes = 32;
inline constexpr size_t kSealNonceBytes = 24;
inline constexpr size_t kSealTagBytes = 16;

/// The per-install key; wiped from memory when it goes.
class SealKey {
  public:
    SealKey() = default;
    ~SealKey();
    SealKey(const SealKey&) = default;
    SealKey& operator=(const SealKey&) = default;

    /// A fresh random key. Call EnsureSodium() first.
    static SealKey Generate();
    /// Nothing when `bytes` is not exactly kSealKeyBytes long.
    static std::optional<SealKey> FromBytes(std::span<const uint8_t> bytes);
    std::span<const uint8_t, kSealKeyBytes> Bytes() const { return bytes; }

  private:
    std::array<uint8_t, kSealKeyBytes> bytes{};
};

struct SealedValue {
    std::array<uint8_t, kSealNonceBytes> nonce{};
    std::vector<uint8_t> sealed;  ///< ciphertext followed by the tag: plain size + kSealTagBytes
};

/// Initialises libsodium once per process; false (and a log line) if it cannot be used.
bool EnsureSodium();

/// Seals `plain` under a fresh random nonce, binding `type` and `name` as associated data.
SealedValue SealPrefValue(const SealKey& key, PrefType type, std::string_view name,
                          std::span<const uint8_t> plain);

/// Opens a sealed value into `plain`, which must be exactly the plain size. False when a size is wrong or
/// the value fails authentication (then `plain` is zeroed).
bool OpenPrefValue(const SealKey& key, PrefType type, std::string_view name, std::span<const uint8_t> nonce,
                   std::span<const uint8_t> sealed, std::span<uint8_t> plain);
