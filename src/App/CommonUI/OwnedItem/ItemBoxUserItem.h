#pragma once

#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"
#include "Engine/Render/Texture.h"

#include <functional>

namespace App::CommonUI::OwnedItem
{

struct EventFevers
{
    bool isScenarioEventFever = false;
    bool isCollectEventFever = false;
    bool isPartyEventFever = false;
};

/// The player, as one list of items is judged against them.
struct ItemBoxUserData : EventFevers
{
    /// An absent event status is an empty one.
    ItemBoxUserData(Api::UserStatus status, Api::UserEventStatus events, std::int64_t serverTime, int mostLove,
                    EventFevers fevers = {});

    Api::UserStatus userStatus;
    Api::UserEventStatus userEventStatus;
    std::int64_t timestamp;
    int lovePMax;

    bool isEntryScenarioEvent = false;
    bool isEntryRookieEvent = false;
    bool isEntryPartyEvent = false;
    bool isEntryCollectEvent = false;
    bool isActiveScenarioEvent = false;
    bool isActivePartyEvent = false;
    bool isActiveArchiveEvent = false;
    bool isScenarioEventSelectCharaFlg = true;
};

/// One row of an item list.
struct ItemBoxUserItem
{
    using Callback = std::function<void(const ItemBoxUserItem&)>;

    struct LocalizeKey
    {
        static constexpr char AttentionsUseBefore[] = "ITEM_BOX_ATTENTION_ITEM_USE_BEFORE";
        static constexpr char AttentionsUseLimit[] = "ITEM_BOX_ATTENTION_ITEM_USE_LINIT";
    };

    ItemBoxUserItem(Api::ItemList::Item owned, Api::ItemMst::Item master, const ItemBoxUserData& userData,
                    Callback onConsume, Callback onTransition);

    void OnButton() const;

    Api::ItemList::Item itemOfItemList;
    Api::ItemMst::Item itemOfItemMst;
    /// It is not used here, but leads to the screen where it is spent.
    bool isTransition;
    ItemBoxConfig::Effects itemEffectTarget;
    bool isHidden;
    bool isDisabled = false;
    std::vector<std::string> attentions;
    float height = ItemBoxConfig::StandardCellHight;
    /// The screen fills it, or else the row's cell once the row shows.
    TexturePtr thumbnailTexture;
    /// The picture has been asked for, whether or not there is one.
    bool isThumbnailLoaded = false;

private:
    void AddDateAttentions(std::int64_t now);
    void AddStateAttentions(const ItemBoxUserData& userData);

    Callback callback;
};

/// The line that says until when the item can be used; empty for one that keeps.
std::string UseLimitText(const Api::ItemList::Item& owned, const Api::ItemMst::Item& master);

}

namespace App
{
using CommonUI::OwnedItem::ItemBoxUserData;
using CommonUI::OwnedItem::ItemBoxUserItem;
}
