#include "App/Title/Inquiry.h"

#include "Engine/Data/Url.h"

#include <fmt/format.h>

namespace App::Title
{

namespace
{

// Agreed with the inquiry page, so that the total does not show at a glance.
constexpr std::int64_t PurchaseMultiplier = 37;
constexpr std::int64_t PurchaseAddend = 4219;

}

std::string MakeInquiryUrl(const std::string& contactUrl, const std::string& friendSearchCode,
                           const std::string& playerName, int purchaseCash)
{
    return fmt::format("{}{}/{}/{}/", contactUrl, friendSearchCode,
                       Url::Escape(playerName.empty() ? "尚未設定" : playerName),
                       purchaseCash * PurchaseMultiplier + PurchaseAddend);
}

}
