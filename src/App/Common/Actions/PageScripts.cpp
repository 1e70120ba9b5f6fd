/*
 * Builds the scripts that fill a page's local storage, checks callback names and blanks out
 * literals for the log. Keys and values go through Quote, and Masked relies on the same backslash
 * escapes to find where a literal ends.
 */
#include "App/Common/Actions/PageScripts.h"

#include "Engine/Data/Strings.h"
#include "Vestra/Native/PlatformUtility.h"
#include "Vestra/User/UserConfig.h"

#include <algorithm>

namespace App::Common::Actions::PageScripts
{

namespace
{

// The character test runs before isdigit, which therefore gets only ASCII characters.
bool IsIdentifier(std::string_view name)
{
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$";
    return !name.empty() && name.find_first_not_of(letters) == name.npos && !std::isdigit(name.front());
}

}

// The backslash must be replaced first, or the backslashes added by the later pairs would be
// doubled. The text it's becomes 'it\'s'.
std::string Quote(std::string_view text)
{
    // Scripts count the line and paragraph separators as line breaks.
    constexpr std::pair<const char*, const char*> escapes[] = {
        {"\\", "\\\\"}, {"'", "\\'"}, {"\n", "\\n"}, {"\r", "\\r"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};
    std::string escaped(text);
    for (const auto& [from, to] : escapes)
        escaped = Strings::Replace(escaped, from, to);
    return "'" + escaped + "'";
}

bool IsFunctionName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(Strings::Split(name, "."), IsIdentifier);
}

// setItem('k', 'it\'s') becomes setItem('***', '***'). Skipping the character after a backslash
// keeps an escaped quote from ending the literal early. A literal left open loses its contents
// without gaining the stars.
std::string Masked(std::string_view script)
{
    std::string masked;
    bool isInLiteral = false;
    for (std::size_t at = 0; at < script.size(); ++at)
    {
        if (script[at] == '\'')
            masked += std::exchange(isInLiteral, !isInLiteral) ? "***'" : "'";
        else if (!isInLiteral)
            masked += script[at];
        else if (script[at] == '\\')
            ++at;
    }
    return masked;
}

std::string StoreItem(std::string_view key, std::string_view value)
{
    return fmt::format("window.localStorage.setItem({}, {});", Quote(key), Quote(value));
}

std::string StorePlatform()
{
    return StoreItem("_platform", Vestra::Native::PlatformUtility::GetPlatformName());
}

std::string StoreFriendSearchCode()
{
    return StoreItem("_friend_search_code", Vestra::User::UserConfig::GetFrinendSearchCode());
}

}
