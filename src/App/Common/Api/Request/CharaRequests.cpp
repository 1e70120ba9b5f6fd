/*
 * Builds the server calls for choosing a partner character and for character announcements. The
 * partner requests name their player data in `forced`, so story, status and selection are asked
 * for together, whereas the announcement calls go in `user`.
 */
#include "App/Common/Api/Request/CharaRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine ChangePartnerTopRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Present, M::Card, M::Chara},
                 .forced = {U::StoryInit, U::StoryStatus, U::UserStatus, U::CharaListSelected}},
                std::move(callbacks));
}

// One exchange saves the choice and asks for the data listed after it, down to cards and presents.
// `resetFlg` is passed on as given, with no range check.
Routine ChangePartnerCharaSaveRequest::Request(const std::string& charaCd, int resetFlg, Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Present},
                 .forced = {{U::CharaSave, {{"chara_cd", charaCd}, {"reset_flg", resetFlg}}},
                            U::UserStatus,
                            U::StoryList,
                            U::UserCollectionBadge,
                            U::CharaListSelected,
                            U::CardList,
                            U::PresentList}},
                std::move(callbacks));
}

Routine CharaListSelectedRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::CharaListSelected}}, std::move(callbacks));
}

Routine CharaAnnounceRequest::Request(const std::string& announceCd, Callbacks callbacks)
{
    // An empty code leaves `announce_cd` out altogether, which is not the same as sending an empty
    // string. Both branches spell out `UserCall` so that the conditional has one type.
    const UserCall announce =
        announceCd.empty() ? UserCall(U::CharaAnnounce) : UserCall(U::CharaAnnounce, {{"announce_cd", announceCd}});
    return Send({.master = {M::Chara, M::Voice, M::StorySpecial}, .user = {announce}, .codes = {"3401"}},
                std::move(callbacks));
}

Routine CharaAnnounceSaveRequest::Request(const std::string& announceCd, const std::string& announcePanelCd,
                                          Callbacks callbacks)
{
    return Send(
        {.user = {{U::CharaAnnounceSave, {{"announce_cd", announceCd}, {"announce_panel_cd", announcePanelCd}}}}},
        std::move(callbacks));
}

}
