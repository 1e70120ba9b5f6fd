#pragma once

// What the item-use dialogs, the events' own among them, take from their owners and hand back.

#include "App/Common/Api/Response/CollectUser.h"

#include <functional>
#include <memory>

namespace App::CommonUI::UseItemModal
{

struct UseItemModalParamBase
{
    virtual ~UseItemModalParamBase() = default;
};

struct CollectEventUseItemModalParam : UseItemModalParamBase
{
    std::string eventCd;
    std::string itemName;
    int before = 0;
    int useUnitCount = 0;
    std::string unit;
};

struct ScenarioEventUseItemModalParam : UseItemModalParamBase
{
    std::string eventCd;
    int before = 0;
};

struct UseItemModalCallbackParamBase
{
    virtual ~UseItemModalCallbackParamBase() = default;
};

/// The item has earned event bonuses.
struct ScenarioEventUseItemModalCallbackParam : UseItemModalCallbackParamBase
{
    std::vector<std::string> eventBonusCdList;
    std::string useItemCategoryCd;
};

struct CollectEventUseItemModalCallbackParam : UseItemModalCallbackParamBase
{
    Common::Api::CollectItemUse collectItemUse;
};

/// Null when there is nothing to tell.
using UseItemResult = std::shared_ptr<const UseItemModalCallbackParamBase>;

}
