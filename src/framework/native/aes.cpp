#include "framework/native/aes.hpp"

#include "framework/settings.hpp"

#include <algorithm>

namespace Norvale::Cryptography {
namespace {
using engine::io::Bytes;

constexpr int kKeyRounds = 1000;

struct Material {
    Bytes key;
    Bytes iv;
};

Bytes ToBytes(std::string_view text) {
    auto bytes = engine::io::AsBytes(text);
    return Bytes(bytes.begin(), bytes.end());
}

Material Derive(std::string_view password, std::string_view salt, std::string_view iv) {
    std::string configured_password = password.empty() ? AES::PASSWORD() : std::string(password);
    Bytes salt_bytes = salt.empty() ? AES::saltBytes() : ToBytes(salt);
    Material material;
    material.key = engine::io::Pbkdf2HmacSha1(engine::io::AsBytes(configured_password), salt_bytes, kKeyRounds,
                                              engine::io::kAesKeyBytes);
    material.iv = iv.empty() ? AES::initVectorBytes() : ToBytes(iv);
    return material;
}
}  // namespace

std::string AES::SALT() {
    return Settings::String("native.cipher_salt");
}

std::string AES::INITVECTOR() {
    return Settings::String("native.cipher_init_vector");
}

std::string AES::PASSWORD() {
    return Settings::String("native.cipher_password");
}

Bytes AES::saltBytes() {
    return ToBytes(SALT());
}

Bytes AES::initVectorBytes() {
    return ToBytes(INITVECTOR());
}

std::string AES::Encrypt(std::string_view _plainText) {
    return engine::io::Base64Encode(EncryptToBytes(_plainText));
}

Bytes AES::EncryptToBytes(std::string_view _plainText, std::string_view _password, std::string_view _salt,
                          std::string_view _initialVector) {
    return EncryptToBytes(engine::io::AsBytes(_plainText), _password, _salt, _initialVector);
}

Bytes AES::EncryptToBytes(std::span<const std::uint8_t> _plainTextBytes, std::string_view _password,
                          std::string_view _salt, std::string_view _initialVector) {
    Material material = Derive(_password, _salt, _initialVector);
    return engine::io::AesCbcEncrypt(material.key, material.iv, _plainTextBytes);
}

std::string AES::Decrypt(std::string_view _cipherText) {
    // Text that passed through a URL may have had its plus signs turned into spaces.
    std::string text(_cipherText);
    std::replace(text.begin(), text.end(), ' ', '+');
    return Decrypt(engine::io::Base64Decode(text));
}

std::string AES::Decrypt(std::span<const std::uint8_t> _cipherTextBytes, std::string_view _password,
                         std::string_view _salt, std::string_view _initialVector) {
    Material material = Derive(_password, _salt, _initialVector);
    std::string plain = engine::io::AsText(engine::io::AesCbcDecrypt(material.key, material.iv, _cipherTextBytes));
    while (!plain.empty() && plain.back() == '\0')
        plain.pop_back();
    return plain;
}

}  // namespace Norvale::Cryptography
