#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <vector>

namespace App::CommonUI::TermsOfService
{

enum class TermsOfServiceType
{
    Basic,
    Subscription
};

/// Names the current version of each kind of terms. Shipping a new keyword asks every player again.
struct TermsOfServiceKey
{
    struct Keyword
    {
        TermsOfServiceType Type = TermsOfServiceType::Basic;
        std::string Key;
    };

    struct Url
    {
        TermsOfServiceType Type = TermsOfServiceType::Basic;
        std::string UrlTemplete;
    };

    static constexpr std::string_view FileName = "TermsOfServiceKey";

    static TermsOfServiceKey Load();

    /// Empty for a type without an entry, whose terms then never count as agreed.
    std::string GetKeyByType(TermsOfServiceType type) const;

    std::vector<Keyword> KeywordList{{TermsOfServiceType::Basic, "quillon.vestra.201809"},
                                     {TermsOfServiceType::Subscription, "quillon.vestra.201809"}};
    std::vector<Url> UrlList{{TermsOfServiceType::Basic, "{0}terms_of_service/index.html"},
                             {TermsOfServiceType::Subscription, "{0}subscription/index.html"}};
};

}

namespace App
{
using CommonUI::TermsOfService::TermsOfServiceType;
}
