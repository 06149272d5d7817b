// Hashes, ciphers and Base64 against vectors made with the openssl command line, so a mistake in how we drive the
// library (key size, padding, iteration count) shows as a wrong byte.
#include "engine/io/crypto.hpp"

#include <gtest/gtest.h>

using namespace engine::io;

namespace {
std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    for (auto b : bytes)
        hex += fmt::format("{:02x}", b);
    return hex;
}
}  // namespace

// printf abc | openssl dgst -sha512; printf '' | openssl dgst -sha512
TEST(Crypto, Sha512HexMatchesOpenssl) {
    EXPECT_EQ(Sha512Hex("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423"
              "643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(Sha512Hex(""),
              "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd"
              "47417a81a538327af927da3e");
}

// The published PBKDF2-HMAC-SHA1 test vectors, embedded NUL bytes included.
TEST(Crypto, Pbkdf2Vectors) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* key;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Pbkdf2HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.length)), c.key)
            << c.password;
}

// Key: openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:correct-horse -kdfopt salt:pinch-of-salt
//      -kdfopt iter:1000 PBKDF2
// Ciphertexts: printf TEXT | openssl enc -aes-256-cbc -K KEY -iv 30313233343536373839616263646566 | base64
TEST(Crypto, AesCbcWithDerivedKeyMatchesOpenssl) {
    Bytes key = Pbkdf2HmacSha1(AsBytes("correct-horse"), AsBytes("pinch-of-salt"), 1000, kAesKeyBytes);
    EXPECT_EQ(Hex(key), "a2bbacc0c06e097b6adac8bab77a8181e6edd290065185e70e32f881c5c5a68b");
    auto iv = AsBytes("0123456789abcdef");
    struct Case {
        const char* plain;
        const char* cipher;
    };
    // A short text, a whole block (which gains a block of padding) and nothing at all.
    const Case cases[] = {{"Hello, Norvale!", "u12hBAB4+xD1LMRXmd88Uw=="},
                          {"sixteen bytes!!!", "N7T4gA4yJvVrqT7Khsqyi80CmodSunKuqkhBm02Af2g="},
                          {"", "9Buio6UBpo04vEafFwzYrw=="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(AesCbcEncrypt(key, iv, AsBytes(c.plain))), c.cipher);
        EXPECT_EQ(AsText(AesCbcDecrypt(key, iv, Base64Decode(c.cipher))), c.plain);
    }
}

TEST(Crypto, DamagedInputIsRefused) {
    Bytes key(kAesKeyBytes, 7);
    auto iv = AsBytes("0123456789abcdef");
    Bytes cipher = AesCbcEncrypt(key, iv, AsBytes("a secret"));
    Bytes wrong_key(kAesKeyBytes, 8);
    EXPECT_THROW(AesCbcDecrypt(wrong_key, iv, cipher), CryptoError);
    cipher.pop_back();
    EXPECT_THROW(AesCbcDecrypt(key, iv, cipher), CryptoError);
    EXPECT_THROW(AesCbcEncrypt(Bytes(16), iv, AsBytes("x")), CryptoError);
    // printf pets | base64 and so on: every padding length.
    EXPECT_EQ(AsText(Base64Decode("cGV0cw==")), "pets");
    EXPECT_EQ(AsText(Base64Decode("cGV0")), "pet");
    EXPECT_EQ(AsText(Base64Decode("cGU=")), "pe");
    for (const char* bad : {"cGV0cw=", "cGV 0", "cG=0", "c*V0"})
        EXPECT_THROW(Base64Decode(bad), CryptoError) << bad;
}

TEST(Crypto, RandomBytesDiffer) {
    EXPECT_EQ(RandomBytes(32).size(), 32u);
    EXPECT_NE(RandomBytes(32), RandomBytes(32));
}
