#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/OwnedItem/ItemBoxListViewCell.h"
#include "App/CommonUI/UseItemModal/UseItemModalController.h"

namespace App::ItemBox
{

using CommonUI::OwnedItem::ItemBoxUserItem;

/// What one load of the item box brought.
struct ItemBoxCommunicator
{
    Api::CharaMst CharaMst;
    Api::ItemMst ItemMst;
    Api::CardMst CardMst;
    Api::AvatarMst AvatarMst;
    Api::StorySpecialMst StorySpecialMst;
    Api::LetterMst LetterMst;
    Api::PresentMst PresentMst;
    Api::StillMst StillMst;
    Api::TitleMst TitleMst;
    Api::ItemList ItemList;
    std::optional<CommonUI::OwnedItem::ItemBoxUserData> ItemBoxUserData;
    std::vector<ItemBoxUserItem> ItemBoxUserItemList;
};

/// The rows that a filter of `ItemFilterCategoryName` shows, in their order.
std::vector<ItemBoxUserItem> FilterRows(const std::vector<ItemBoxUserItem>& rows, int filterIndex);

/// The owned items, each used here or leading to where it is spent.
class ItemBoxSceneController : public Component
{
public:
    void OnFilterButton();
    void UpdateListView(int filterIndex);
    /// Redraws the rows of the current filter where the list stands, so that the row just used stays in sight.
    void RedrawListView();

    Ref<CommonUI::OwnedItem::ItemBoxListViewController> listView;
    Ref<SceneObject> emptyObject;
    Ref<CommonButton> filterButton;
    Ref<ListPickerModalController> listPicker;
    Ref<UseItemModalController> useItemModal;
    Ref<EventBonusPopupController> bonusPopup;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    /// Sets `isLoaded`.
    Routine RequestStartApi();
    /// Sets `isEventsLoaded`: each load goes on only after the one before succeeded, but the collect event's.
    Routine LoadEvents();
    void SetupItemBoxModels();
    Routine ReloadList();

    void OnConsumeButton(const ItemBoxUserItem& item);
    void OnTransitionButton(const ItemBoxUserItem& item);
    void OnFinishConsumeItem(CommonUI::UseItemModal::UseItemResult result);
    void OnErrorConsumeItem();
    Routine StartBonusEffect(std::vector<std::string> bonusCds, std::string categoryCd);
    Routine StartPartyBonusEffect(std::vector<std::string> bonusCds);
    void ShowBonuses(std::vector<Common::Events::EventBonusPopupData> pages);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    ItemBoxCommunicator itemBoxCommunicator;
    Api::UserStatus userStatus;
    Api::UserEventStatus userEventStatus;
    int filterIndex = 0;
    bool isLoaded = false;
    bool isEventsLoaded = false;
};

Node ItemBoxLayout(ItemBoxSceneController& c);

}
