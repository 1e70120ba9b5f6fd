#pragma once

#include <string>

namespace Vestra::Utilities
{

/// Tells date formatting which language the app speaks. The language manager binds it.
class IAppLanguage
{
public:
    virtual ~IAppLanguage() = default;

    /// "ja", "en" or "zh-tw".
    virtual std::string LanguageCode() const = 0;
    /// "ja-JP", "en-US" or "zh-TW".
    virtual std::string LanguageTag() const = 0;
};

}
