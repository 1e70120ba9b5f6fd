/*
 * Builds the server calls for the collection's stills, letters, titles and stories and for marking
 * entries as read. The screen requests pair master tables with the player's lists as user calls,
 * which the cache may answer. The read requests go through `forced` and name the list they touch
 * together with `UserCollectionBadge`, so list and badge are asked for as a pair.
 */
#include "App/Common/Api/Request/CollectionRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine CollectionLoadingRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::UserCollectionBadge, U::StoryStatus}}, std::move(callbacks));
}

Routine CollectionStillRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Still, M::Chara}, .user = {U::StillList, U::UserStatus}}, std::move(callbacks));
}

Routine CollectionLetterRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Letter, M::Chara}, .user = {U::LetterList}}, std::move(callbacks));
}

Routine CollectionTitleRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Title}, .user = {U::TitleHolder}}, std::move(callbacks));
}

// Makes the same calls as `CollectionSpecialTalkRequest`, so telling the two kinds of story apart
// is left to whoever uses the result.
Routine CollectionSavedStoryRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::StorySpecial, M::Chara}, .user = {U::StoryListSpecial}}, std::move(callbacks));
}

Routine CollectionSpecialTalkRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::StorySpecial, M::Chara}, .user = {U::StoryListSpecial}}, std::move(callbacks));
}

Routine CollectionCommuStoryRequest::Request(const std::string& charaCd, Callbacks callbacks)
{
    return Send({.master = {M::StorySpecial, M::Chara, M::Commu},
                 .user = {U::StoryListSpecial, {U::CommuCharaStatus, {{"chara_cd", charaCd}}}}},
                std::move(callbacks));
}

Routine UserCollectionBadgeRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::UserCollectionBadge}}, std::move(callbacks));
}

// Several codes can go in one exchange. There is no early return for an empty list, so the action
// is sent even then.
Routine StillReadRequest::Request(const std::vector<std::string>& stillCdList, Callbacks callbacks)
{
    return Send({.forced = {{U::StillRead, {{"still_list", Keyed("still_cd", stillCdList)}}},
                            U::StillList,
                            U::UserCollectionBadge}},
                std::move(callbacks));
}

// Marks one letter, by the id of the player's own copy, where stills and titles are marked in
// batches by code.
Routine LetterReadRequest::Request(std::int64_t userLetterId, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::LetterRead, {{"user_letter_id", userLetterId}}}, U::LetterList, U::UserCollectionBadge}},
        std::move(callbacks));
}

Routine TitleInfoRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Title}, .forced = {U::TitleInfo}}, std::move(callbacks));
}

Routine TitleReadRequest::Request(const std::vector<std::string>& titleCdList, Callbacks callbacks)
{
    return Send({.forced = {{U::TitleRead, {{"title_list", Keyed("title_cd", titleCdList)}}},
                            U::TitleHolder,
                            U::UserCollectionBadge}},
                std::move(callbacks));
}

// Both titles go out on every call, so to change one the caller must also pass the value wanted
// for the other.
Routine TitleSetRequest::Request(const std::string& p1TitleCd, const std::string& p2TitleCd, Callbacks callbacks)
{
    return Send({.forced = {{U::TitleSet, {{"p1_title_cd", p1TitleCd}, {"p2_title_cd", p2TitleCd}}}, U::UserStatus}},
                std::move(callbacks));
}

}
