// The shared storage's cipher against vectors made by the openssl command, and its text forms.
#include "framework/native/aes.hpp"

#include "framework/settings.hpp"

#include <gtest/gtest.h>

using Norvale::Cryptography::AES;

namespace {
constexpr const char* kPassword = "correct horse battery staple for the pets";
constexpr const char* kSalt = "a salt of at least eight bytes";
constexpr const char* kVector = "Norvale0Pets1IVx";
}  // namespace

// KEY=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:"$P" -kdfopt salt:"$S" -kdfopt iter:1000 PBKDF2 |
//       tr -d ':')
// printf '%s' 'Hello, cat & dog! ñ' | openssl enc -aes-256-cbc -K $KEY -iv $(printf '%s' "$IV" | xxd -p) | base64 -w0
TEST(Aes, AgreesWithOpensslAndReadsItsOwnCipherText) {
    const std::string plain = "Hello, cat & dog! \xc3\xb1";
    const std::string expected = "ig/jrhjShQGlyIjBmV0t5wNE9GPaQbuJEIHmVzG2Omo=";
    EXPECT_EQ(engine::io::Base64Encode(AES::EncryptToBytes(plain, kPassword, kSalt, kVector)), expected);
    EXPECT_EQ(AES::Decrypt(engine::io::Base64Decode(expected), kPassword, kSalt, kVector), plain);
}

TEST(Aes, TextFormsUseTheSettingsAndForgiveSpacesForPlusSigns) {
    Norvale::Settings::LoadText(
        R"({"native": {"cipher_password": "pass phrase", "cipher_salt": "salty salt", "cipher_init_vector": "Abcdefgh12345678"}})");
    // Configured material and the same material given explicitly agree; the same text always gives the same cipher.
    std::string once = AES::Encrypt("pet_name");
    EXPECT_EQ(once, AES::Encrypt("pet_name"));
    EXPECT_EQ(once, engine::io::Base64Encode(
                        AES::EncryptToBytes("pet_name", "pass phrase", "salty salt", "Abcdefgh12345678")));
    // Find a text whose cipher holds a "+", as a URL would turn it into a space.
    for (int i = 0; i < 200; ++i) {
        std::string text = "value " + std::to_string(i);
        std::string cipher = AES::Encrypt(text);
        if (cipher.find('+') == std::string::npos) continue;
        std::replace(cipher.begin(), cipher.end(), '+', ' ');
        EXPECT_EQ(AES::Decrypt(cipher), text);
        break;
    }
    EXPECT_THROW(AES::Decrypt("not base64!"), engine::io::CryptoError);
    EXPECT_THROW(AES::Decrypt(engine::io::Base64Encode(engine::io::AsBytes("sixteen bytes!!!"))),
                 engine::io::CryptoError);
}
