#pragma once

#include <string>
#include <string_view>

// Credentials are kept only as salted PBKDF2-HMAC-SHA256 hashes, written
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
namespace CredentialHash {

constexpr int DefaultIterations = 210000;

// A new hash with a fresh random salt.
std::string Make(std::string_view credential, int iterations = DefaultIterations);

// Whether the credential matches the stored hash; the hashes are compared in
// constant time. A stored text that is no hash of this form matches nothing.
bool Verify(std::string_view credential, std::string_view stored);

// Spends the time of one verification without a stored hash, so that an
// unknown user code takes as long to refuse as a wrong credential.
void VerifyAgainstNothing(std::string_view credential);

// `bytes` random bytes from the same source as the salts, in hexadecimal:
// a text no one can guess, such as a session's token.
std::string RandomHex(int bytes);

}  // namespace CredentialHash
