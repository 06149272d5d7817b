// The cipher of the shared storage: AES-256-CBC with PKCS#7 padding under a key drawn from a pass phrase by PBKDF2
// (HMAC-SHA1, 1000 rounds), and Base64 text. The pass phrase, salt and vector are settings; the same plain text
// always gives the same cipher text, so an enciphered key finds its value again. Safe on any thread.
#pragma once

#include "engine/io/crypto.hpp"

#include <span>
#include <string>
#include <string_view>

namespace Norvale::Cryptography {

class AES {
public:
    // The configured material: "native.cipher_salt", "native.cipher_init_vector", "native.cipher_password".
    static std::string SALT();
    static std::string INITVECTOR();
    static std::string PASSWORD();
    // The configured salt and vector as the bytes the key derivation and the cipher take.
    static engine::io::Bytes saltBytes();
    static engine::io::Bytes initVectorBytes();

    // Throw engine::io::CryptoError (and the text forms on text that is not Base64 or not a cipher text).
    static std::string Encrypt(std::string_view _plainText);
    // An empty pass phrase, salt or vector means the configured one.
    static engine::io::Bytes EncryptToBytes(std::string_view _plainText, std::string_view _password = {},
                                            std::string_view _salt = {}, std::string_view _initialVector = {});
    static engine::io::Bytes EncryptToBytes(std::span<const std::uint8_t> _plainTextBytes,
                                            std::string_view _password = {}, std::string_view _salt = {},
                                            std::string_view _initialVector = {});
    static std::string Decrypt(std::string_view _cipherText);
    static std::string Decrypt(std::span<const std::uint8_t> _cipherTextBytes, std::string_view _password = {},
                               std::string_view _salt = {}, std::string_view _initialVector = {});
};

}  // namespace Norvale::Cryptography
