#pragma once

#include <string>
#include <string_view>

/// The scripts that the app runs in web pages.
namespace App::Common::Actions::PageScripts
{

/// A single-quoted string literal.
std::string Quote(std::string_view text);
/// Names joined by dots, and so safe to paste into a script.
bool IsFunctionName(std::string_view name);
/// The script without the contents of its single-quoted literals, for the log.
std::string Masked(std::string_view script);

// These write to the page's local storage.
std::string StoreItem(std::string_view key, std::string_view value);
std::string StorePlatform();
std::string StoreFriendSearchCode();

}

namespace App
{
namespace PageScripts = Common::Actions::PageScripts;
}
