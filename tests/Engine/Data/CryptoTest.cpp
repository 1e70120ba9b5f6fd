/*
 * Holds the ciphers, the hash, the GUID format and Base64 to known results, and checks that
 * unusable input is refused. The ciphers and FromBase64 refuse differently: the former throw
 * Error, the latter returns a result that tests false.
 */
#include "Engine/Data/Crypto.h"

#include <gmock/gmock.h>

using namespace Engine::Crypto;

namespace
{

TEST(CryptoTest, MatchesPublishedVectors)
{
    // FIPS 81 and FIPS 197, each followed by a block of padding.
    const std::string desKey = "\x01\x23\x45\x67\x89\xAB\xCD\xEF", desIv = "\x12\x34\x56\x78\x90\xAB\xCD\xEF";
    const std::string des = DesEncrypt("Now is the time ", desKey, desIv);
    EXPECT_THAT(ToHex(des), testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f"));
    EXPECT_EQ(DesDecrypt(des, desKey, desIv), "Now is the time ");

    std::string key, block;
    for (int i = 0; i < 16; ++i)
    {
        // Builds the key 00 01 .. 0f and the block 00 11 .. ff; the last byte is 15 * 0x11 = 0xff.
        key += static_cast<char>(i);
        block += static_cast<char>(i * 0x11);
    }
    const std::string iv(16, '\0');
    const std::string aes = AesEncrypt(block, key, iv);
    EXPECT_THAT(ToHex(aes), testing::StartsWith("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(AesDecrypt(aes, key, iv), block);
    // One byte less leaves 31, which is not a whole number of 16-byte blocks.
    EXPECT_THROW(AesDecrypt(aes.substr(1), key, iv), Error);
    EXPECT_THROW(AesEncrypt(block, "short", iv), Error);

    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(CryptoTest, Base64IsStrict)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}})
    {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: padding left out, a lone character with too few bits for a byte, padding alone,
    // text after the padding, and a character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

}
