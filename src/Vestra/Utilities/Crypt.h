#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>

/// AES in CBC mode with PKCS#7 padding; key and vector are the bytes of the given texts. Empty input gives nothing.
/// A key or vector of the wrong length, bad Base64 and bad padding throw.
namespace Vestra::Utilities::Crypt
{

inline constexpr int BlockSize = 128;
inline constexpr int KeySize = 128;

/// One block of cryptographically random bytes.
std::string MakeIV();

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::optional<std::string> EncryptUTF8Base64(std::string_view text, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptUTF8Base64(std::string_view base64, std::string_view key, std::string_view iv);

}
