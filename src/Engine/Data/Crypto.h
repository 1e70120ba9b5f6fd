#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::Crypto
{

/// A key or vector of the wrong length, bad padding or a cut-off input.
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// CBC with PKCS#7 padding. These throw `Error`.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// Digests as lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// Skips white space; empty for a text that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// From the system's cryptographic source.
std::string RandomBytes(std::size_t count);
/// A random GUID in lower case, with hyphens.
std::string NewGuid();

}
