#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/EpilogueShop/ScenarioEventEpilogueCharaDetailGridViewCell.h"

namespace Vestra::CommonUI
{
class LanguageManager;
}

/// The epilogue shop's rules that need no screen.
namespace App::EpilogueShop::EpilogueShopRules
{

using PurchaseStatusType = Common::Api::EventEpilogueGet::PurchaseStatusType;
using EventEpilogInfo = Common::Api::EventMst::ScenarioEvent::EventEpilogInfo;

/// A group event sells a route's epilogues as one, at the best status among them. An epilogue that the player's
/// record does not list cannot be bought.
PurchaseStatusType PurchaseStatusOf(const EpilogueEntry& entry, const EventEpilogInfo& epilogues,
                                    const Common::Api::EventEpilogueGet& record);

/// What the confirmation says that the purchase holds.
std::string SetContentsDescription(Vestra::CommonUI::LanguageManager& language, const EpilogueEntry& entry);

/// The bonuses that a purchase reached: the scenario event's, or else the rookie event's.
std::vector<std::string> ReceivedBonusCodes(const Common::Api::ShopBuyItem& result);

}
