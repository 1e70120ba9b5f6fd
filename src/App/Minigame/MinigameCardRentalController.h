#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Deck.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/CardRentalListConst.h"
#include "App/Navigation/Minigame.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/ScrollRect.h"

namespace App::CommonUI::FriendList
{
class FriendListCellItem;
}

namespace App::CommonUI::CharaPicker
{
class CharaPickerModalController;
}

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::Common::Events
{
class CollectEventManager;
class CommonEventManager;
class PartyEventManager;
}

namespace App::Minigame
{

/// The players whose leader card may be rented for a play: those followed and the server's guests, on two tabs,
/// sorted and filtered by character. Choosing one hands its code back to the top.
class MinigameCardRentalController : public Component
{
public:
    using Row = Ref<CommonUI::FriendList::FriendListCellItem>;
    using TabType = Navigation::Minigame::TabType;

    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    static constexpr double UpdateButtonReActiveTimer = 10;
    static constexpr double ReloadGuestApiBufferTimer = 5;

    void OnClickTabFollow();
    void OnClickTabGuest();
    void OnClickSort();
    void OnClickFilter();
    void OnClickSelect();
    void OnClickUpdateButton();
    void OnBack();

    Status CurrentStatus() const { return _currentStatus; }
    Row ChosenRow() const { return selectedTab == TabType::Guest ? _chosenGuest : _chosenFollow; }

    Ref<CommonButton> followTabButton;
    Ref<CommonButton> guestTabButton;
    Ref<SceneObject> followCountObject;
    Ref<CommonText> followCountText;
    Ref<CommonButton> filterButton;
    Ref<CommonButton> sortButton;
    Ref<CommonButton> selectButton;
    Ref<CommonButton> reloadButton;
    Ref<SceneObject> cautionObject;
    Ref<CommonText> cautionText;
    Ref<CommonUI::FriendList::FriendListCellItem> rowTemplate;
    Ref<SceneObject> followParent;
    Ref<SceneObject> guestParent;
    Ref<ScrollRect> scrollRect;
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardDetailModal;
    Ref<ListPickerModalController> sortPicker;
    Ref<CommonUI::CharaPicker::CharaPickerModalController> charaPicker;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine RefreshEvent(bool* failed);
    Row MakeRow(const Api::OtherUserStatus& player, const Ref<SceneObject>& parent, const Api::DeckRental& rental);
    void TabSelectExec(TabType tab);
    void UpdateCaution();
    void Sort();
    void SortRows(std::vector<Row>& rows);
    /// Each row's place among its siblings becomes its index.
    static void SortHierarchyCellObject(const std::vector<Row>& rows);
    void CharacterFilterIn(TabType tab);
    void UpdateFilterText();
    void SwitchCheckButtonCell(TabType tab);
    void PreChoose();
    Routine ReloadGuestList();
    void UpdateGuestList();
    void EndReload();
    void OnClickAvatarImageButton(const Row& row);
    void OnClickLeaderCard(const Row& row);
    void OnClickUsedFrameMask();
    void BackToTop(std::string friendSearchCode);
    std::vector<Row>& RowsOf(TabType tab) { return tab == TabType::Guest ? _guestRows : _followRows; }
    Row& ChosenOf(TabType tab) { return tab == TabType::Guest ? _chosenGuest : _chosenFollow; }
    const Api::CardMst::Card* LeaderCardOf(const Row& row) const;

    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModalController;
    Inject<Common::Events::CollectEventManager> collectEventManager;
    Inject<Common::Events::CommonEventManager> commonEventManager;
    Inject<Common::Events::PartyEventManager> partyEventManager;

    Status _currentStatus = Status::None;
    Navigation::Minigame::MinigameSceneParameter _param;
    Api::CardMst _cardMst;
    Api::CharaMst _charaMst;
    Api::UserStatus _userStatus;
    Api::DeckRental _deckRental;
    Api::DeckRental _reloadDeckRental;
    Api::CardMst::SkillEventType skillEventType = Api::CardMst::SkillEventType::Undefined;
    std::string eventCd;
    TabType selectedTab = TabType::None;
    std::vector<Row> _followRows;
    Row _chosenFollow;
    std::vector<Row> _guestRows;
    Row _chosenGuest;
    CardRentalListConst::SortType _selectSortType = CardRentalListConst::SortType::LAST_LOGIN_DESC;
    std::vector<std::string> _characterFilterCdList{"0"};
    int _followCellCount = 0;
    int _guestCellCount = 0;
    std::vector<Api::OtherUserStatus> _guestUserStatusList;
    bool _isListUpdated = false;
    Subscription timers;
};

Node MinigameCardRentalLayout(MinigameCardRentalController& c);

}
