#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Callback.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vestra::HTTPCommunication
{
struct WWWRecoverableError;
}

namespace App::CommonUI::FriendList
{

/// The sort and filter vocabularies of the player lists, and the one message box for a refused follow.
struct FriendConst
{
    enum class SortType
    {
        LastLoginDesc,
        LastLoginAsc,
        FirstLoginAsc,
        FirstLoginDesc,
        CharmDesc,
        CharmAsc
    };

    enum class FilterType
    {
        All,
        Mutal
    };

    struct LocalizeKey
    {
        static constexpr const char* SortModalTitle = "FRIEND_SORT_MODAL_TITLE";
        static constexpr const char* FollowErrorTitle = "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_TITLE";
        static constexpr const char* FollowErrorMessageMaxMe = "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_MAX_ME";
        static constexpr const char* FollowErrorMessageMax = "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_MAX";
        static constexpr const char* FollowErrorMessageSelfBlacklist =
            "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_SELF_BLACKLIST";
        static constexpr const char* FollowErrorMessageOther = "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_OTHER";
    };

    /// In the order of the values, so that a picker's index is the sort type.
    static const std::vector<std::pair<SortType, const char*>> SortCategory;
    static const std::vector<std::pair<FilterType, const char*>> FilterCategory;

    static const char* SortLabelKey(SortType type);
    static const char* FilterLabelKey(FilterType type);
    /// The message of a refused follow, by the server's status; anything unknown gets the general one.
    static const char* FollowErrorMessageKey(const Vestra::HTTPCommunication::WWWRecoverableError* error);
    /// A sort button's label: a line break after its fourth UTF-16 unit, and none in a label that short.
    static std::string SortButtonLabel(const std::string& label);

    /// A follow or its end, under way: await the routine, then read the request.
    struct FollowCall
    {
        Common::Api::AbstractApiRequestBase request;
        Routine routine;
    };
    static FollowCall SendFollow(bool isFollow, const std::string& friendSearchCode);

    /// "NUM_SEPARATOR" below the maximum, else "NUM_MAX_SEPARATOR".
    static std::string CountText(int count, int max);

    /// From the container's message box; `closeEndAction` runs once it has closed.
    static void ShowFollowErrorModal(const Vestra::HTTPCommunication::WWWRecoverableError* error,
                                     Action closeEndAction = {});
};

}

namespace App
{
using CommonUI::FriendList::FriendConst;
}
