/*
 * Hands a file's bytes to its reader, decrypted first if the binder was made for that. The
 * callback runs inside the try block, so a reader that throws a standard exception ends up in the
 * same notice as failed decryption.
 */
#include "Vestra/ResourceData/BaseBinder.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Crypto.h"
#include "Vestra/HTTPCommunication/INetworkNotices.h"

namespace Vestra::ResourceData
{

void BaseBinder::DoReadDataCallback(const BytesCallback& callback, const std::string& bytes) const
{
    if (bytes.empty() || !callback)
        return;
    try
    {
        if (decryptType == DecryptTypes::OnLoadDecript)
            callback(Decrypter::Decrypt(bytes));
        else
            callback(bytes);
    }
    catch (const std::exception& error)
    {
        Log::Error("A resource could not be read: {}", error.what());
        if (const auto notices = TryResolve<HTTPCommunication::INetworkNotices>())
            notices->ShowCanNotReadResourceNotice();
    }
}

void BaseBinder::DiscardUndecodable(const std::string& path)
{
    Log::Warning("{} does not decode", path);
}

std::string Decrypter::Decrypt(const std::string& bytes)
{
    // The format counts its header in Base64 characters.
    constexpr std::size_t SkipCount = 40;
    // Four Base64 characters stand for three bytes, so 40 characters are 30 bytes. Data of 27
    // bytes encodes to 36 characters, and substr throws.
    return Crypto::FromBase64(Crypto::ToBase64(bytes).substr(SkipCount)).value();
}

}
