/*
 * Creates, encrypts, stores and reads back the identity of this device. GetUUID is the entry
 * point: it decrypts what the preference store holds, or generates and saves an identity when the
 * store holds none. Both directions use the same key and vector from the client settings, so
 * changing either there makes stored identities unreadable.
 */
#include "Vestra/User/UserIdentifier.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Crypto.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/PreferenceAccess.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/Crypt.h"

namespace Vestra::User::UserIdentifier
{

namespace
{

// Under another name GetUUID would find nothing and generate a new identity.
constexpr char PreferenceKey[] = "yUBrVh00ggp2K8fAnKdW4eajF22XAqzD";

std::string Decrypt(const std::string& stored)
{
    const Settings::Keys& keys = Settings::Current().keys;
    try
    {
        // Now and then a wrong key leaves good padding; it does not leave a text.
        const auto uuid = Utilities::Crypt::DecryptUTF8Base64(stored, keys.identity, keys.identityVector);
        if (uuid && Unicode::IsValid(*uuid))
            return *uuid;
    }
    catch (const Crypto::Error&)
    {
        // Turns crypto errors into the one type that callers of GetUUID need to handle.
        throw UnreadableIdentity();
    }
    throw UnreadableIdentity();
}

}

std::string GetUUID()
{
    const std::string stored = PreferenceAccess::Store().GetString(PreferenceKey);
    if (!stored.empty())
        return Decrypt(stored);

    std::string uuid = GenerateUUID();
    SaveUUID(uuid);
    return uuid;
}

std::string GetUUID(const std::string& uuid)
{
    // An empty uuid is not saved, so the read that follows returns the earlier identity or
    // generates one.
    SaveUUID(uuid);
    return GetUUID();
}

std::string GenerateUUID()
{
    return Strings::ToUpper(Crypto::NewGuid());
}

void SaveUUID(const std::string& uuid)
{
    const Settings::Keys& keys = Settings::Current().keys;
    const auto encrypted = Utilities::Crypt::EncryptUTF8Base64(uuid, keys.identity, keys.identityVector);
    if (!encrypted)
        return Log::Error("An empty device identity is not stored.");
    PreferenceAccess::Store().SetString(PreferenceKey, *encrypted);
    // Saved at once, so a crash later in the session cannot lose the identity.
    PreferenceAccess::Store().Save();
}

void PrintUUID(const std::string& /*uuid*/)
{
    Log::Info("<color=orange>GENERATED UUID [***]</color>");
}

}

namespace Vestra::User::UserTakeoverRecovery
{

void RecoveryAtPreMypage(const std::string& nickname)
{
    if (!nickname.empty())
        UserConfig::SetPlayerName(nickname);
}

}
