/*
 * Wraps the engine's AES calls, with Base64 variants built on the raw ones, and turns empty input
 * into nullopt before any cipher runs.
 */
#include "Vestra/Utilities/Crypt.h"

#include "Engine/Data/Crypto.h"

namespace Vestra::Utilities::Crypt
{

std::string MakeIV()
{
    // The block size is in bits: 128 / 8 gives 16 bytes.
    return Crypto::RandomBytes(BlockSize / 8);
}

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    if (plain.empty())
        return std::nullopt;
    return Crypto::AesEncrypt(plain, key, iv);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    if (cipher.empty())
        return std::nullopt;
    return Crypto::AesDecrypt(cipher, key, iv);
}

std::optional<std::string> EncryptUTF8Base64(std::string_view text, std::string_view key, std::string_view iv)
{
    const std::optional<std::string> cipher = Encrypt(text, key, iv);
    if (!cipher)
        return std::nullopt;
    return Crypto::ToBase64(*cipher);
}

std::optional<std::string> DecryptUTF8Base64(std::string_view base64, std::string_view key, std::string_view iv)
{
    const std::optional<std::string> cipher = Crypto::FromBase64(base64);
    // Malformed text throws, whereas an empty cipher gives nullopt below, so callers have to
    // handle both outcomes.
    if (!cipher)
        throw Crypto::Error("the text is not Base64");
    return Decrypt(*cipher, key, iv);
}

}
