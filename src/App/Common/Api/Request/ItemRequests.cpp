/*
 * Loads the data for the item box and sends the use of an item, both through one Send call with a
 * plan built in place.
 */
#include "App/Common/Api/Request/ItemRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine ItemBoxRequest::Request(Callbacks callbacks)
{
    return Send(
        {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
         .user = {U::UserStatus, U::UserEventStatus, U::ItemList}},
        std::move(callbacks));
}

Routine ItemUseRequest::Request(const std::string& itemCd, int itemCount, Callbacks callbacks)
{
    // The count is not range-checked here: 0 or a negative number goes into item_count as given.
    return Send({.forced = {{U::ItemUse, {{"item_cd", itemCd}, {"item_count", itemCount}}},
                            U::ItemList,
                            U::UserStatus,
                            U::UserEventStatus},
                 .codes = {"1202", "1203", "1204", "1206", "3001", "1208", "3501"}},
                std::move(callbacks));
}

}
