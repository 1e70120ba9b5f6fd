/*
 * Gives the SHA-1 of a text, computed by the engine's `Crypto`.
 */
#include "Vestra/Utilities/Hash.h"

#include "Engine/Data/Crypto.h"

namespace Vestra::Utilities::Hash
{

std::string MakeSHA1(std::string_view originalText)
{
    return Crypto::Sha1Hex(originalText);
}

}
