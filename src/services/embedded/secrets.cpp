/*
 * Creates random secrets and ids, digests, and signed identity tokens with libsodium.
 * `IssueIdToken` derives a key pair from a secret and signs an expiry time; `VerifyIdToken` checks
 * that signature with the public key inside the token and returns the key as the identity.
 * libsodium must be initialised first, so the public functions pass through `RequireSodium`,
 * `NewId` by way of `NewSecret`.
 */
#include "services/embedded/secrets.h"

#include <array>

#include <fmt/format.h>
#include <sodium.h>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/words.h"

namespace ww::secrets {
namespace {

template <size_t Size>
using Bytes = std::array<unsigned char, Size>;

constexpr int64_t kIdTokenLifeSeconds = 3600;

void RequireSodium() {
    // Runs once, and the outcome is kept. `sodium_init` returns 1 when the library was already
    // initialised, hence the test for not negative.
    static const bool ready = sodium_init() >= 0;
    if (!ready) Fail("no source of random secrets is available");
}

template <size_t Size>
std::string ToHex(const Bytes<Size>& bytes) {
    // The padding keeps two digits for each byte, so 10 becomes "0a" and the length is fixed.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

template <size_t Size>
bool FromHex(std::string_view text, Bytes<Size>& bytes) {
    // The length is checked first because `sodium_hex2bin` would accept a shorter text and leave
    // the rest of the array unset.
    return text.size() == 2 * Size &&
           sodium_hex2bin(bytes.data(), Size, text.data(), text.size(), nullptr, nullptr, nullptr) == 0;
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

int64_t NowSeconds() {
    return (Clock::SystemUtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::kSecond;
}

}  // namespace

std::string NewSecret() {
    RequireSodium();
    // As long as a signing seed, so the resulting 64 digits can serve as the secret for
    // `IssueIdToken`.
    Bytes<crypto_sign_SEEDBYTES> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string NewId() {
    // Four of the 36 characters are overwritten by dashes, which leaves 32 random digits, or 128
    // bits.
    std::string id = NewSecret().substr(0, 36);
    for (const int dash : {8, 13, 18, 23}) id[dash] = '-';
    return id;
}

std::string Digest(std::string_view text) {
    RequireSodium();
    Bytes<crypto_generichash_BYTES> digest;
    // No key is used, so equal texts give equal digests; `PublishFile` depends on that for its
    // ids.
    crypto_generichash(digest.data(), digest.size(), BytesOf(text), text.size(), nullptr, 0);
    return ToHex(digest);
}

std::string IssueIdToken(const std::string& secret) {
    RequireSodium();
    Bytes<crypto_sign_SEEDBYTES> seed;
    if (!FromHex(secret, seed)) Fail("the stored identity is damaged");
    Bytes<crypto_sign_PUBLICKEYBYTES> publicKey;
    Bytes<crypto_sign_SECRETKEYBYTES> secretKey;
    crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());

    // The signature covers exactly this decimal text, so the verifier must check the characters as
    // they arrive, not a number formatted again.
    const std::string expiry = std::to_string(NowSeconds() + kIdTokenLifeSeconds);
    Bytes<crypto_sign_BYTES> signature;
    crypto_sign_detached(signature.data(), nullptr, BytesOf(expiry), expiry.size(), secretKey.data());
    return fmt::format("{}.{}.{}", ToHex(publicKey), expiry, ToHex(signature));
}

std::optional<std::string> VerifyIdToken(const std::string& token) {
    RequireSodium();
    const auto parts = Words(token, ".");
    Bytes<crypto_sign_PUBLICKEYBYTES> publicKey;
    Bytes<crypto_sign_BYTES> signature;
    if (parts.size() != 3 || !FromHex(parts[0], publicKey) || !FromHex(parts[2], signature)) return std::nullopt;
    const std::string_view expiry = parts[1];
    // A token issued at second 1000 carries 4600, still passes at 4600 and fails at 4601. An
    // expiry that is not a number counts as 0 and so as long past.
    if (crypto_sign_verify_detached(signature.data(), BytesOf(expiry), expiry.size(), publicKey.data()) != 0 ||
        ExactNumber<int64_t>(expiry).value_or(0) < NowSeconds())
        return std::nullopt;
    // Encoding the key again gives one lower-case spelling for each identity, even if the token
    // used capitals.
    return ToHex(publicKey);
}

}  // namespace ww::secrets
