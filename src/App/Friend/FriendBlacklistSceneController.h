/*
 * Declares the blacklist scene and the slots that its layout fills. OnStart launches Initialize,
 * which loads the data, hands the rows their entries and actions, and then moves the status to
 * Select. From there the row actions call back into the public handlers, which change cellItemList
 * and refresh the view from it.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/FriendList/FriendListSort.h"
#include "App/Friend/FriendRows.h"

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::CommonUI::FriendList
{
class FriendBlacklistDeleteModalController;
}

namespace App::Friend
{

/// The players whom the player has blocked, against the most the server allows; a block is lifted from a row. Rows
/// are made only for the players in view.
class FriendBlacklistSceneController : public Component
{
public:
    // Goes from None through Initalize to Select, or to End when the list request fails. Row taps
    // are acted on in Select alone.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "BLACKLIST_TITLE";
    };

    void OnClickBlackListDeleteButton(const std::string& friendSearchCode);
    // Changes the local list and the view, and sends no request itself.
    void RemoveCellList(const std::string& friendSearchCode);
    void UpdateCount();
    void UpdateCaution();
    void ShowCardSimpleModal(const Common::Api::OtherUserStatus::CardInfo& leader);

    Status CurrentStatus() const { return currentStatus; }
    // Refers to the live list, so what a caller sees changes when a player is removed.
    const FriendEntryList& CellItemList() const { return cellItemList; }

    Ref<FriendRowList> rows;
    Ref<SceneObject> cautionObject;
    Ref<CommonText> blacklistCountText;
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;
    Ref<CommonUI::FriendList::FriendBlacklistDeleteModalController> blacklistDeleteModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<PackageDataManager> packageDataManager;

    Status currentStatus = Status::None;
    Common::Api::CardMst cardMst;
    // The rows hold a pointer to this member, so it must not go before they do.
    Common::Api::TitleMst titleMst;
    FriendEntryList cellItemList;
    // Zero until the response has been read, then the upper figure in the count text.
    int maxBlackUserCount = 0;
};

Node FriendBlacklistLayout(FriendBlacklistSceneController& c);

}
