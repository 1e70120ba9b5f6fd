/*
 * Turns an advert error code into a localized message: AdErrorKey picks the text's key, and the
 * language manager formats that text with the code itself.
 */
#include "App/Common/Advertising/AdErrorMessage.h"

#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::Advertising
{

namespace
{

// Codes 509 and 1023 share one text. A code that is not listed, such as 1, gets the unknown-error
// text, so a key is returned for every number.
const char* AdErrorKey(int errorCode)
{
    switch (errorCode)
    {
    case 0: return "REWARDED_ADVERTISEMENT_ERROR_AD_DISPLAY_NOT_COMPLETE";
    case 509:
    case 1023: return "REWARDED_ADVERTISEMENT_ERROR_AD_NO_FILL";
    case 520: return "REWARDED_ADVERTISEMENT_ERROR_NO_INTERNET_CONNECTION";
    case 524: return "REWARDED_ADVERTISEMENT_ERROR_AD_LIMITED_TOTAL";
    case 526: return "REWARDED_ADVERTISEMENT_ERROR_AD_LIMITED_TODAY";
    default: return "REWARDED_ADVERTISEMENT_ERROR_UNKNOWN_ERROR";
    }
}

}

std::string AdErrorMessage(int errorCode)
{
    return Vestra::CommonUI::LanguageManager::Instance().Format(AdErrorKey(errorCode), errorCode);
}

}
