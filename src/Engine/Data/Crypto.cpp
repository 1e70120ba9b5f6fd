/*
 * Wraps OpenSSL for AES and DES in CBC mode, digests, random bytes and text forms of bytes. Both
 * ciphers go through one routine that checks the key and vector lengths, runs OpenSSL's three
 * steps and turns a failure into Error. The AES variant follows from the key length, and DES keys
 * are repeated to fit triple DES. No state is kept between calls.
 */
#include "Engine/Data/Crypto.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Engine::Crypto
{
namespace
{

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

enum class Direction
{
    Decrypt,
    Encrypt
};

std::string Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                std::string_view iv)
{
    // OpenSSL gets bare pointers and reads the full length the cipher calls for, so a short key or
    // vector would be read past its end.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher) || std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher))
        throw Error("The key or the vector has the wrong length");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 16 bytes of plain text become 32 under AES. The string is cut
    // to the written length below.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
    {
        // OpenSSL queues errors per thread; left there, this one could be taken for the failure of
        // a later call.
        ERR_clear_error();
        throw Error("The data is damaged or the key is wrong");
    }
    output.resize(body + tail);
    return output;
}

const EVP_CIPHER* Aes(std::string_view key)
{
    // Any other length falls to AES-128, for which Run refuses all but 16 bytes.
    return key.size() == 32 ? EVP_aes_256_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_128_cbc();
}

// Triple DES with one key three times is single DES, and spares loading OpenSSL's legacy provider.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    // An 8-byte key becomes the 24 bytes that triple DES takes; one of 7 gives 21 and is refused.
    return Run(EVP_des_ede3_cbc(), direction, input, fmt::format("{0}{0}{0}", key), iv);
}

std::string DigestHex(const EVP_MD* kind, std::string_view bytes)
{
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr))
        throw Error("The digest is not available");
    return ToHex(digest);
}

}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    return Run(Aes(key), Direction::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return Run(Aes(key), Direction::Decrypt, cipher, key, iv);
}

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    return RunDes(Direction::Encrypt, plain, key, iv);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return RunDes(Direction::Decrypt, cipher, key, iv);
}

std::string Sha1Hex(std::string_view bytes)
{
    return DigestHex(EVP_sha1(), bytes);
}

std::string Sha256Hex(std::string_view bytes)
{
    return DigestHex(EVP_sha256(), bytes);
}

std::string ToHex(std::string_view bytes)
{
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes)
{
    // Four digits for every three bytes begun, plus the zero byte that EVP_EncodeBlock writes at
    // the end: 4 bytes need 8 + 1, and the resize drops that last one.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // For a text that is empty or all equals signs, npos + 1 wraps round to 0 digits.
    const std::size_t digits = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < digits)
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return std::nullopt;
    // OpenSSL decodes padding as zero bytes: TQ== gives 3 bytes, of which 2 are cut to leave the
    // letter M.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1)
        throw Error("The system has no random source");
    return bytes;
}

std::string NewGuid()
{
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // Version 4.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // The RFC 4122 variant.
    std::string guid = ToHex(bytes);
    // Each position counts the hyphens already put in: 8, 12 + 1, 16 + 2, 20 + 3.
    for (const int at : {8, 13, 18, 23})
        guid.insert(at, "-");
    return guid;
}

}
