/*
 * Makes and checks salted credential hashes with OpenSSL. Make draws a salt, derives the hash and
 * joins scheme, iteration count, salt and hash into one text. Verify splits that text and derives
 * again with the salt and count found in it, so changing DefaultIterations leaves hashes already
 * stored verifiable. A failure in OpenSSL throws EDatabaseError, while a malformed stored text
 * only gives false.
 */
#include "platform/server/CredentialHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

#include "platform/rtl/Exceptions.h"

namespace {

constexpr std::string_view scheme = "pbkdf2-sha256";
constexpr int saltBytes = 16;
constexpr int hashBytes = 32;

using Bytes = std::vector<unsigned char>;

std::string toHex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        // High half first: byte 0xa7 gives "a", then "7".
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// Reads what toHex writes, lower case only. On false, bytes may already hold the pairs before the
// bad one, so its content counts only on true.
bool fromHex(std::string_view hex, Bytes& bytes) {
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]), low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

Bytes derive(std::string_view credential, const Bytes& salt, int iterations) {
    Bytes hash(hashBytes);
    if (PKCS5_PBKDF2_HMAC(credential.data(), static_cast<int>(credential.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), hashBytes,
                          hash.data()) != 1)
        throw EDatabaseError("The credential could not be hashed");
    return hash;
}

struct StoredHash {
    int iterations = 0;
    Bytes salt;
    Bytes hash;
};

bool parse(std::string_view stored, StoredHash& parsed) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = stored.find('$', start);
        parts.push_back(stored.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() != 4 || parts[0] != scheme) return false;
    parsed.iterations = 0;
    for (char c : parts[1]) {
        // The bound is tested before another digit is added, so the count cannot pass 100000009
        // and fits an int.
        if (c < '0' || c > '9' || parsed.iterations > 10000000) return false;
        parsed.iterations = parsed.iterations * 10 + (c - '0');
    }
    // An empty count leaves 0 and is refused here. The hash must have exactly hashBytes bytes
    // because Verify compares that many; the salt's length is free.
    return parsed.iterations > 0 && fromHex(parts[2], parsed.salt) && fromHex(parts[3], parsed.hash) &&
           parsed.hash.size() == hashBytes;
}

}  // namespace

namespace CredentialHash {

namespace {

Bytes randomBytes(int count) {
    Bytes bytes(static_cast<std::size_t>(count));
    if (RAND_bytes(bytes.data(), count) != 1) throw EDatabaseError("No random salt is available");
    return bytes;
}

}  // namespace

std::string Make(std::string_view credential, int iterations) {
    const Bytes salt = randomBytes(saltBytes);
    return std::string(scheme) + "$" + std::to_string(iterations) + "$" + toHex(salt) + "$" +
           toHex(derive(credential, salt, iterations));
}

std::string RandomHex(int bytes) {
    return toHex(randomBytes(bytes));
}

bool Verify(std::string_view credential, std::string_view stored) {
    StoredHash parsed;
    if (!parse(stored, parsed)) {
        // A stored text that does not parse still costs one derivation before the refusal.
        VerifyAgainstNothing(credential);
        return false;
    }
    const Bytes computed = derive(credential, parsed.salt, parsed.iterations);
    return CRYPTO_memcmp(computed.data(), parsed.hash.data(), hashBytes) == 0;
}

void VerifyAgainstNothing(std::string_view credential) {
    // The result is dropped; only the work of DefaultIterations rounds matters.
    derive(credential, Bytes(saltBytes), DefaultIterations);
}

}  // namespace CredentialHash
