/*
 * Wraps OpenSSL so that callers pass spans, get owned buffers back and see failures as
 * CryptoError. Encryption and decryption share one routine that checks key and IV sizes first.
 * Base64 text is vetted here before OpenSSL's block decoder sees it. No state is kept between
 * calls.
 */
#include "engine/io/crypto.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace engine::io {
namespace {
constexpr std::size_t kSha512Bytes = 64;
constexpr std::size_t kBase64Group = 3;
constexpr std::size_t kBase64Chars = 4;

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

Bytes Aes(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
          std::span<const std::uint8_t> input) {
    if (key.size() != kAesKeyBytes) throw CryptoError(fmt::format("an AES-256 key has 32 bytes, not {}", key.size()));
    if (iv.size() != kAesBlockBytes) throw CryptoError(fmt::format("an AES IV has 16 bytes, not {}", iv.size()));
    // The unique_ptr frees the context on every way out, the throws below included.
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1)
        throw CryptoError("cannot set up the cipher");
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 plain bytes become 32, within
    // the 36 reserved here.
    Bytes output(input.size() + kAesBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), int(input.size())) != 1)
        throw CryptoError("the cipher failed");
    int last = 0;
    // When encrypting, this writes the padded last block. When decrypting, the last block is held
    // back until here so that its padding can be checked and stripped.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptoError(encrypt ? "the cipher failed" : "the ciphertext is damaged or the key is wrong");
    output.resize(std::size_t(written + last));
    return output;
}
}  // namespace

std::string Sha512Hex(std::span<const std::uint8_t> data) {
    std::uint8_t digest[kSha512Bytes];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha512(), nullptr) != 1)
        throw CryptoError("cannot hash");
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
    Bytes key(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), int(password.size()), salt.data(),
                          int(salt.size()), iterations, EVP_sha1(), int(length), key.data()) != 1)
        throw CryptoError("cannot derive a key");
    return key;
}

Bytes AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> plain) {
    return Aes(true, key, iv, plain);
}

Bytes AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> cipher) {
    return Aes(false, key, iv, cipher);
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // EVP_EncodeBlock ends its output with a zero byte, hence the extra 1. Five bytes reserve (5 +
    // 2) / 3 * 4 + 1 = 9 characters, and the resize cuts them to 8.
    std::string text((bytes.size() + kBase64Group - 1) / kBase64Group * kBase64Chars + 1, '\0');
    int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()));
    text.resize(std::size_t(size));
    return text;
}

Bytes Base64Decode(std::string_view text) {
    if (text.size() % kBase64Chars != 0) throw CryptoError("Base64 text has a length that is not a multiple of 4");
    // The block decoder trims white space at the ends by itself, so the strict alphabet has to be
    // enforced before it runs.
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/' && c != '=')
            throw CryptoError("Base64 text holds a character outside its alphabet");
    std::size_t padding = 0;
    while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    // At most two trailing signs were counted above, so a third is caught here as well: "A==="
    // leaves "A=".
    if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos)
        throw CryptoError("Base64 padding in the middle of the text");
    Bytes bytes(text.size() / kBase64Chars * kBase64Group);
    int size = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (size < 0) throw CryptoError("malformed Base64 text");
    // The decoder returns three bytes for each group and turns padding into zero bytes. "TQ=="
    // gives 3, less 2 for the padding, which leaves the single byte "M".
    bytes.resize(std::size_t(size) - padding);
    return bytes;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    // An empty request returns without asking the generator.
    if (count > 0 && RAND_bytes(bytes.data(), int(count)) != 1) throw CryptoError("no random bytes available");
    return bytes;
}

}  // namespace engine::io
