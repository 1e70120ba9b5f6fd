/*
 * Declares the friend search screen's component, whose public handles are filled by
 * FriendSearchLayout and whose private state is managed by its routines. OnStart launches
 * Initialize, and from then on currentStatus decides whether a tap is acted on. The recommended
 * players live in recommendCellItemList, while the rows on screen are a view of it.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/FriendList/FriendListSort.h"
#include "App/Friend/FriendRows.h"

namespace Engine
{
// Forward declarations are enough for these types, as the header names them only inside Ref and
// Inject handles.
class InputField;
}

namespace App::Common::UI
{
class ListPickerModalController;
class TextModalController;
}

namespace App::CommonUI
{
class ToggleButtonGroup;
}

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::Friend
{

/// Finds players to follow: the server's recommendations, which the player may sort and refresh, and a search by
/// friend code; with the player's own code to copy.
class FriendSearchSceneController : public Component
{
public:
    // The screen moves from None through Initalize to Select, the one state in which taps are
    // obeyed. End and Error are both final: no code in this class goes back to Select from them.
    enum class Status
    {
        None,
        Initalize,
        Select,
        // Set when the player leaves for a profile, and when loading, reloading or a search fails
        // beyond recovery.
        End,
        // Set by Follow alone, together with a fade-out.
        Error
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "FRIEND_SEARCH_TITLE";
        static constexpr const char* IdCopyEndModalTitle = "FRIEND_SEARCH_ID_COPY_END_MODAL_TITLE";
        static constexpr const char* IdCopyEndModalMessage = "FRIEND_SEARCH_ID_COPY_END_MODAL_MESSAGE";
        // Shown when the player searches for their own code.
        static constexpr const char* IdSearchError1 = "FRIEND_SEARCH_ID_SEARCH_ERROR_01";
        // Shown for a malformed code and for a search request that fails recoverably, so the
        // player sees the same text in both cases.
        static constexpr const char* IdSearchError2 = "FRIEND_SEARCH_ID_SEARCH_ERROR_02";
    };

    /// Whether a typed code can be a friend code at all: ASCII letters and digits only.
    static bool IsWellFormedCode(std::string_view code);

    // Seconds for which the update button stays off after a successful reload.
    float UpdateButtonReActiveTimer = 2;

    void OnClickTabRecommendButton();
    void OnClickTabSearchButton();
    void OnClickSortButton();
    void OnSelectSortCategory(int index);
    void OnClickUpdateButton();
    void OnSearchIdButton();
    void OnUserIdCopyButton();
    void OnFriendFollowRequestButton(const std::string& friendSearchCode);
    void OnFriendFollowCancelButton(const std::string& friendSearchCode);
    void OnFriendProfileButton(Ref<FriendListCellItem> cell);
    void OnFriendShowCardSimpleModal(Ref<FriendListCellItem> cell);
    void ShowCardSimpleModal(const Common::Api::CardMst::Card& card, std::int64_t charm, bool isChangeIllust);
    void UpdateRecommendList();
    void ExecSort(FriendConst::SortType type, bool isForce);
    void UpdateFollowCount();
    void SearchIdCatchError(const std::string& text);

    Status CurrentStatus() const { return currentStatus; }

    Ref<CommonUI::ToggleButtonGroup> tabButtonGroup;
    Ref<CommonButton> tabRecommendButton;
    Ref<CommonButton> tabSearchButton;
    Ref<CommonButton> sortButton;
    Ref<CommonText> sortButtonText;
    Ref<CommonButton> updateButton;
    Ref<CommonText> followCountText;
    Ref<SceneObject> recommendParent;
    Ref<ScrollRect> recommendScrollRect;
    Ref<FriendRowList> recommendRows;
    Ref<SceneObject> recommendSubContentObject;
    Ref<SceneObject> recommendCautionObject;
    Ref<SceneObject> searchParent;
    Ref<ScrollRect> searchScrollRect;
    // A single cell reused for each search result. It is hidden until a search succeeds and hidden
    // again when one ends in an error message.
    Ref<FriendListCellItem> searchCellItem;
    Ref<InputField> searchIdInputField;
    Ref<CommonButton> searchIdButton;
    Ref<CommonText> searchErrorText;
    Ref<CommonText> userIdText;
    Ref<CommonButton> userIdCopyButton;
    Ref<Common::UI::ListPickerModalController> sortModalController;
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine ReloadRecommendList();
    Routine ReActivateUpdateButton();
    // Takes its code by value, as Follow does, because a coroutine's reference parameters are not
    // kept alive across a suspension.
    Routine SearchId(std::string code);
    /// From either copy of the player: the recommended row and the search result show it alike.
    Routine Follow(std::string friendSearchCode, bool isFollow);
    void ApplyFollowFlg(const std::string& friendSearchCode, bool isFollow);
    bool IsSelect() const { return currentStatus == Status::Select; }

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
    // The recommended rows and the search cell are given its address, so it has to live as long as
    // they use it.
    Common::Api::TitleMst titleMst;
    FriendEntryList recommendCellItemList;
    // The order in force. It outlasts a reload: UpdateRecommendList clears the entries but sorts
    // the new ones by this same value.
    FriendConst::SortType sortType = FriendConst::SortType::LastLoginDesc;
};

Node FriendSearchLayout(FriendSearchSceneController& c);

}
