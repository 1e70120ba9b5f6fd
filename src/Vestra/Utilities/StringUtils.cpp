/*
 * Builds a random password by drawing one byte per attempt and rejecting indexes outside the
 * character set.
 */
#include "Vestra/Utilities/StringUtils.h"

#include "Engine/Data/Crypto.h"

namespace Vestra::Utilities::StringUtils
{

std::string GeneratePassword(int length)
{
    constexpr std::string_view PasswordChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (length < 0)
        throw std::out_of_range("a password cannot have a negative length");

    std::string password;
    while (std::ssize(password) < length)
    {
        // Dropping the two spare values of six bits keeps every character equally likely.
        const std::size_t index = static_cast<unsigned char>(Crypto::RandomBytes(1).front()) % 64;
        // An index of 62 or 63 adds nothing, so the loop may draw more bytes than `length`.
        if (index < PasswordChars.size())
            password += PasswordChars[index];
    }
    return password;
}

}
