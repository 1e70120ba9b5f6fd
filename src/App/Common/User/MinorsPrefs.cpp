/*
 * Stores and reads back what the minors' consent gate has learned: terms versions, birth year and
 * month, and the dates of registration and agreement. Registration and agreement are saved
 * separately, each with its own version and date, and both writers end with Save(). The birth
 * values are encrypted with keys from the current client settings, while versions and dates are
 * stored as they are.
 */
#include "App/Common/User/MinorsPrefs.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Crypto.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/PreferenceAccess.h"
#include "Vestra/Utilities/Crypt.h"

namespace App::Common::User::MinorsPrefs
{

namespace
{

using Vestra::User::PreferenceAccess::Store;
namespace Crypt = Vestra::Utilities::Crypt;

constexpr char B[] = "6nid08jnfg"; // terms version of the registration
constexpr char C[] = "gkd453d4mm"; // terms version of the agreement
constexpr char D[] = "zuhnovc5qr"; // birth year, encrypted
constexpr char E[] = "3z739alw32"; // birth month, encrypted
constexpr char F[] = "pq1dqq9ylk"; // date of the registration
constexpr char G[] = "r8ljsg6e2j"; // date of the agreement

constexpr char DateFormat[] = "yyyyMMdd";

void SetEncrypted(const char* key, int number)
{
    const auto& keys = Vestra::Settings::Current().keys;
    Store().SetString(key,
                      Crypt::EncryptUTF8Base64(std::to_string(number), keys.minors, keys.minorsVector).value_or(""));
}

// Gives 0 when the text does not decrypt or is no number, so callers must take 0 as unknown rather
// than as a year or month.
int GetEncrypted(const char* key)
{
    const auto& keys = Vestra::Settings::Current().keys;
    try
    {
        const auto text = Crypt::DecryptUTF8Base64(Store().GetString(key), keys.minors, keys.minorsVector);
        return ParseInt(text.value_or("")).value_or(0);
    }
    catch (const Crypto::Error& error)
    {
        Log::Error("The stored birth date does not decrypt: {}", error.what());
        return 0;
    }
}

std::optional<std::string> GetDate(const char* key)
{
    return Store().HasKey(key) ? std::optional(Store().GetString(key)) : std::nullopt;
}

}

bool IsAgeRegist(int version)
{
    // A later version covers earlier ones: a stored 3 passes for 2 and 3, but not for 4.
    return Store().GetInt(B) >= version;
}

bool IsMinorAgreed(int version)
{
    return Store().GetInt(C) >= version;
}

int GetBirthYear()
{
    return GetEncrypted(D);
}

int GetBirthMonth()
{
    return GetEncrypted(E);
}

std::optional<std::string> GetAgeRegistDate()
{
    return GetDate(F);
}

std::optional<std::string> GetMinorAgreementDate()
{
    return GetDate(G);
}

void SaveBirthYearAndDay(const MinorData& data)
{
    Store().SetInt(B, data.eulaVersion);
    SetEncrypted(D, data.GetBirthYear());
    SetEncrypted(E, data.GetBirthMonth());
    // The date comes from the data, not from the clock; with the year first, such texts sort in
    // order of time.
    Store().SetString(F, data.currentDateTime.ToString(DateFormat));
    Store().Save();
}

void SaveMinorAgreement(const MinorData& data)
{
    Store().SetInt(C, data.eulaVersion);
    Store().SetString(G, data.currentDateTime.ToString(DateFormat));
    Store().Save();
}

void ClearData()
{
    // Drops registration and agreement together; a key added above belongs in this list too.
    for (const char* key : {B, C, D, E, F, G})
        Store().DeleteKey(key);
}

}
