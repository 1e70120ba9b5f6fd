/*
 * Picks the event manager that matches an item's category, looks the bonus codes up in that
 * manager's current event, and hands what it finds to the scenario event manager's popup,
 * whichever event the item belongs to.
 */
#include "App/CommonUI/OwnedItem/ItemUseBonuses.h"

#include "App/Common/Events/RookieEventManager.h"
#include "App/Common/Events/ScenarioEventManager.h"
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"

namespace App::CommonUI::OwnedItem
{

Routine SetupItemUseBonusPopup(std::vector<std::string> bonusCds, std::string itemCategoryCd,
                               Common::Events::BonusMastersPtr masters)
{
    Common::Events::ScenarioEventBaseManager* owner = nullptr;
    if (itemCategoryCd == ItemBoxConfig::CategoryCdScenarioEventParameterItem)
        owner = &ScenarioEventManager::Instance();
    else if (itemCategoryCd == ItemBoxConfig::CategoryCdRookieEventParameterItem)
        owner = &RookieEventManager::Instance();
    std::vector<Common::Events::ScenarioEventBaseManager::Bonus> bonuses;
    // Another category, or a manager without an event, leaves the list empty; the popup setup
    // below still runs.
    if (owner && owner->scenarioEvent)
        bonuses = owner->scenarioEvent->FindBonusesByEventBonusCodes(bonusCds);
    co_await ScenarioEventManager::Instance().SetupBonusPopup(std::move(bonuses), std::move(masters));
}

}
