#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/FriendList/FriendListSort.h"
#include "App/Friend/FriendRows.h"

namespace App::Common::UI
{
class ListPickerModalController;
class TextModalController;
}

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::Friend
{

/// What the follow list and the follower list share: their players, sorted and filtered, with follow and
/// stop-following from a row, the player's profile from the avatar and the leader card's detail from the card. The
/// follower list can also remove a follower. Rows are made only for the players in view.
class FriendListSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End,
        Error
    };

    using CellType = FriendListCellItem::Type;

    /// What the two lists do differently.
    struct Kind
    {
        CellType cellType;
        const char* sceneTitle;
        /// Tells that the list is empty once it has faded in.
        bool isNoFollowModal;
    };

    void OnClickSortButton();
    void OnSelectSortCategory(int index);
    void OnClickFilterButton();
    void OnClickRequestButton(const std::string& friendSearchCode);
    void OnClickCancelButton(const std::string& friendSearchCode);
    void OnClickFollowerCancelButton(const std::string& friendSearchCode);
    void ShowFollewerCancelModal(const std::string& friendSearchCode);
    void ShowCardSimpleModal(const Common::Api::OtherUserStatus::CardInfo& leader);
    void ExecSort(FriendConst::SortType type, bool isForce);
    void ExecFilter(FriendConst::FilterType type, bool isForce);
    void UpdateFollowCount();

    Status CurrentStatus() const { return currentStatus; }
    const FriendEntryList& CellItemList() const { return cellItemList; }

    Ref<CommonButton> sortButton;
    Ref<CommonText> sortButtonText;
    Ref<CommonButton> filterButton;
    Ref<CommonText> filterButtonText;
    Ref<CommonText> followCountText;
    /// The follower list's.
    Ref<CommonText> followerCountText;
    Ref<ScrollRect> scrollRect;
    Ref<FriendRowList> rows;
    Ref<SceneObject> cautionObject;
    Ref<Common::UI::ListPickerModalController> sortModalController;
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    virtual const Kind& GetKind() const = 0;
    /// The request of the list, and the list that it brought.
    virtual Routine RequestList(std::shared_ptr<bool> isSucceeded) = 0;
    virtual std::vector<Common::Api::OtherUserStatus> ReadList() const = 0;

private:
    Routine Initialize();
    void SetUpRows();
    /// The rows in view show the players anew, as the sort, the filter and their entries have them.
    void ShowRows();
    void UpdateCaution();
    /// Follows, or stops following.
    Routine Follow(std::string friendSearchCode, bool isFollow);
    Routine RemoveFollower(std::string friendSearchCode);
    void OnError();

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<Common::UI::TextModalController> textModal;

    Status currentStatus = Status::None;
    Common::Api::CardMst cardMst;
    Common::Api::TitleMst titleMst;
    FriendEntryList cellItemList;
    FriendConst::SortType sortType = FriendConst::SortType::LastLoginDesc;
    FriendConst::FilterType filterType = FriendConst::FilterType::All;
};

class FriendFollowListSceneController : public FriendListSceneController
{
public:
    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "FRIEND_FOLLOW_LIST_TITLE";
        static constexpr const char* NoFollowModalTitle = "FRIEND_FOLLOW_LIST_NO_FOLLOW_MODAL_TITLE";
        static constexpr const char* NoFollowModalMessage = "FRIEND_FOLLOW_LIST_NO_FOLLOW_MODAL_MESSAGE";
    };

protected:
    const Kind& GetKind() const override;
    Routine RequestList(std::shared_ptr<bool> isSucceeded) override;
    std::vector<Common::Api::OtherUserStatus> ReadList() const override;
};

class FriendFollowerListSceneController : public FriendListSceneController
{
public:
    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "FRIEND_FOLLOWER_LIST_TITLE";
        static constexpr const char* FollwerCancelModalTitle = "FRIEND_FOLLOWER_LIST_CANCEL_MODAL_TITLE";
        static constexpr const char* FollwerCancelModalMessage = "FRIEND_FOLLOWER_LIST_CANCEL_MODAL_MESSAGE";
        static constexpr const char* FollwerCancelModalPositive = "FRIEND_FOLLOWER_LIST_CANCEL_MODAL_POSITIVE";
        static constexpr const char* FollwerCancelModalNegative = "CANCEL";
    };

protected:
    const Kind& GetKind() const override;
    Routine RequestList(std::shared_ptr<bool> isSucceeded) override;
    std::vector<Common::Api::OtherUserStatus> ReadList() const override;
};

/// The counts, the sort and filter buttons, the rows and the empty-list notice.
Node FriendFollowListLayout(FriendFollowListSceneController& c);
Node FriendFollowerListLayout(FriendFollowerListSceneController& c);

}
