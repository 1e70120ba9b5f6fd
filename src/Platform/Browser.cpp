/*
 * Tests the address as it was given and escapes it only after it passes, so `OpenWebAddress` gets
 * the escaped form.
 */
#include "Platform/Browser.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Url.h"

namespace Platform
{

bool IBrowser::OpenURL(const std::string& url)
{
    if (!Url::IsWeb(url))
    {
        Log::Warning("The browser only opens http and https addresses.");
        return false;
    }
    OpenWebAddress(Url::EscapeAddress(url));
    // Means that the address was accepted, not that a browser started.
    return true;
}

}
