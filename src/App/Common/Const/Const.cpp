/*
 * Reads contact addresses and keys from the current client settings at each call instead of
 * caching them, and builds thumbnail paths and initialisation vectors.
 */
#include "App/Common/Const/Const.h"

#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/Utilities/StringUtils.h"

#include <fmt/format.h>

namespace App::Common::Const
{

std::string ContactusURL()
{
    return Vestra::Settings::Current().contactusUrl;
}

std::string ContactusMinorityURL()
{
    return Vestra::Settings::Current().contactusMinorityUrl;
}

std::string ContactusDeleteAccountURL()
{
    return Vestra::Settings::Current().contactusDeleteAccountUrl;
}

std::string CVRKey()
{
    return Vestra::Settings::Current().keys.cvRoundApp;
}

std::string GetThumbnailName(std::string_view thumbnailCode)
{
    // The code gold_001 gives /thumbnail/gold_001; it is inserted as it is, without escaping.
    return fmt::format("/thumbnail/{}", thumbnailCode);
}

std::string GetK()
{
    return Vestra::Settings::Current().keys.text;
}

std::string GetCvIv()
{
    // Each call gives another value, so the one used to encrypt must be kept for decrypting.
    return Vestra::Utilities::StringUtils::GeneratePassword(16);
}

}
