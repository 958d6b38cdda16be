#pragma once

#include <optional>
#include <string>
#include <string_view>

// All texts here are lower-case hexadecimal.
namespace ww::secrets {

/// 256 random bits.
std::string NewSecret();
/// A random id in the form of a UUID.
std::string NewId();
/// Made for random secrets and for content, not for passwords.
std::string Digest(std::string_view text);

/// A short-lived proof of holding the identity `secret`. It carries the public half of the key, which names the
/// identity, so whoever checks it needs no key of their own.
std::string IssueIdToken(const std::string& secret);
/// The identity that a token proves; nothing when it is forged or out of date.
std::optional<std::string> VerifyIdToken(const std::string& token);

}  // namespace ww::secrets
