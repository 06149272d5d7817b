// Hashes, ciphers and encodings: SHA-512, AES-256 in CBC mode with PKCS#7 padding, PBKDF2 with HMAC-SHA1, Base64 and
// random bytes from the system's secure source.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

using Bytes = std::vector<std::uint8_t>;

// A key of the wrong size, a damaged ciphertext or wrong padding, or text that is not Base64.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& what) : std::runtime_error(what) {}
};

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// 128 lower-case hexadecimal digits.
std::string Sha512Hex(std::span<const std::uint8_t> data);
inline std::string Sha512Hex(std::string_view text) {
    return Sha512Hex(AsBytes(text));
}

// Key derivation as in RFC 2898.
Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length);

inline constexpr std::size_t kAesKeyBytes = 32;
inline constexpr std::size_t kAesBlockBytes = 16;
// A 32-byte key and a 16-byte initialisation vector.
Bytes AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> plain);
Bytes AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> cipher);

// Standard alphabet with "=" padding and no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Throws CryptoError on anything but well-formed Base64 (white space included).
Bytes Base64Decode(std::string_view text);

Bytes RandomBytes(std::size_t count);

}  // namespace engine::io
