/*
 * Loads the keywords and addresses of the terms from a JSON resource and looks up the keyword of
 * one type.
 */
#include "App/CommonUI/TermsOfService/TermsOfServiceKey.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/RecordFields.h"
#include "Engine/Scene/Resources.h"

namespace App::CommonUI::TermsOfService
{

BOOST_DESCRIBE_STRUCT(TermsOfServiceKey::Keyword, (), (Type, Key))
BOOST_DESCRIBE_STRUCT(TermsOfServiceKey::Url, (), (Type, UrlTemplete))
BOOST_DESCRIBE_STRUCT(TermsOfServiceKey, (), (KeywordList, UrlList))

TermsOfServiceKey TermsOfServiceKey::Load()
{
    // A file that can't be read or parsed gives a default record, with the lists written in the
    // struct.
    const auto text = Service<Resources>().ReadFile(std::string(FileName) + ".json");
    return ParseRecord<TermsOfServiceKey>(text.value_or("")).value_or(TermsOfServiceKey());
}

std::string TermsOfServiceKey::GetKeyByType(TermsOfServiceType type) const
{
    // The first entry of a type wins, so a later duplicate has no effect.
    const auto found = std::ranges::find(KeywordList, type, &Keyword::Type);
    return found == KeywordList.end() ? "" : found->Key;
}

}
