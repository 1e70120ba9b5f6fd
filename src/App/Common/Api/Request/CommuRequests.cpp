/*
 * Builds the server calls for the commu character list, a character's room, its bonuses and its
 * limit break. The character code ties them together, since the room, the bonus and the limit
 * break each name `CommuCharaStatus` for that character.
 */
#include "App/Common/Api/Request/CommuRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine CommuCharaListRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Commu}, .forced = {U::CommuCharaList}}, std::move(callbacks));
}

Routine CommuRoomRequest::Request(const std::string& charaCd, Callbacks callbacks)
{
    // Both character calls must carry the same code, or status and bonus titles would belong to
    // different characters.
    return Send({.master = {M::Commu, M::Card, M::Avatar, M::Item, M::Letter, M::StorySpecial, M::Present, M::Voice,
                            M::Chara, M::Still},
                 .user = {U::LetterList,
                          U::UserStatus,
                          U::StoryListSpecial,
                          {U::CommuCharaStatus, {{"chara_cd", charaCd}}},
                          U::ItemList,
                          {U::CommuBonusTitleList, {{"chara_cd", charaCd}}}}},
                std::move(callbacks));
}

Routine CommuCharaReadRequest::Request(const std::string& charaCd, Callbacks callbacks)
{
    return Send({.forced = {{U::CommuCharaRead, {{"chara_cd", charaCd}}}}}, std::move(callbacks));
}

// `charaCd` plays no part in the receipt itself; it only selects whose status is asked for
// afterwards in the list.
Routine CommuBonusReceiveRequest::Request(const std::string& commuCharaBonusCd, const std::string& charaCd,
                                          Callbacks callbacks)
{
    // The action takes a list, so the single code is wrapped in a vector of one. The avatar, item,
    // letter, story and present lists are named as well.
    return Send({.forced = {{U::CommuBonusReceive,
                             {{"bonus_list", Keyed("commu_chara_bonus_cd", std::vector{commuCharaBonusCd})}}},
                            U::AvatarList,
                            U::ItemList,
                            U::LetterList,
                            U::StoryListSpecial,
                            U::PresentList,
                            {U::CommuCharaStatus, {{"chara_cd", charaCd}}}}},
                std::move(callbacks));
}

// Asks for the item list along with the character's new status, so both are requested in the same
// exchange.
Routine CommuCharaLimitbreakRequest::Request(const std::string& charaCd, Callbacks callbacks)
{
    return Send({.forced = {{U::CommuCharaLimitbreak, {{"chara_cd", charaCd}}},
                            {U::CommuCharaStatus, {{"chara_cd", charaCd}}},
                            U::ItemList}},
                std::move(callbacks));
}

}
