/*
 * Loads the held items, the owned cards and their masters, shows them, and lets a card open its
 * detail. Initialize waits for the textures and then for APILoad, and passes the cards through
 * OwnedCardsWithAwards and ReadCardMasters into order, whose displayCardList fills the grid. The
 * status becomes Select only in the fade-in callback, and the card, filter, sort and help handlers
 * do nothing before that. IUpdateScene repeats the loading and filling through Refresh, leaving
 * the header, the footer and the status as they are.
 */
#include "App/Card/CardLevelUpSceneController.h"

#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/Shop.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Card
{

namespace
{

// Named once for both the load in Initialize and the unload in OnDestroyed, so that the two cannot
// drift apart.
const std::vector<Package> LoadPackageList{Package::TextureCard};

}

Routine CardLevelUpSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    commonUIManager->FadeOut();
    co_await appSceneManager->UnloadScenes();
    // Awaited before SetUpGrid fills the cells: a cell that finds no texture package takes an
    // empty picture and marks it as loaded.
    co_await packageDataManager->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});

    auto succeeded = std::make_shared<bool>(false);
    co_await APILoad(succeeded);
    if (!*succeeded)
        co_return; // The error notice takes over.
    ShowSparCount();

    const SharedCards cards = OwnedCardsWithAwards();
    // Comes before the cards move into order, because sorting by rarity and filtering by character
    // read mstData without a null check.
    ReadCardMasters(*cards, cardMst);
    order.SetUp({listGridView, charaPickerButtonText, listSortButtonText, attentionText, scrollRect}, std::move(*cards),
                charaMst);
    charaPickerModalController->Initialize(charaMst);
    SetUpGrid();
    attentionText->SetActive(false);

    commonUIManager->ShowHeaderFooter();
    headerController->SetUpHeaderUI(languageManager->LocalizeText("CARD_LEVELUP_SCENE_TITLE"),
                                    {.helpCb = Bind(this, &CardLevelUpSceneController::OnHelpButton)});
    footerController->SetUp(FooterTab::None);
    messageText->SetText(languageManager->LocalizeText("CARD_LEVELUP_SCENE_MESSAGE"));
    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        currentStatus = Status::Select;
    }));
    systemSoundManager->PlayBgm(BgmSoundCd::CardList);
}

// The outcome travels through the shared flag, which stays false on either early return. The item
// list is requested first, and the cards only if that succeeds.
Routine CardLevelUpSceneController::APILoad(std::shared_ptr<bool> succeeded)
{
    Api::BetaRequest items;
    items.SetRequestData({}, {Api::UserApi::ItemList});
    co_await items.Request();
    if (!items.IsSucceeded())
        co_return;
    Api::CardListDeckRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;

    // Stored only after both requests succeed, so a failed reload leaves the data of the last good
    // one whole.
    cardMst = apiRequestManager->Get<Api::CardMst>();
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    userStatus = apiRequestManager->Get<Api::UserStatus>();
    itemList = apiRequestManager->Get<Api::ItemList>();
    cardList = apiRequestManager->Get<Api::CardList>();
    *succeeded = true;
}

void CardLevelUpSceneController::ShowSparCount()
{
    // The list may have no record of this item, which then counts as 0.
    const auto* spar = itemList.GetByItemCd(Api::ItemList::ItemCd::UpgradeCard001);
    sparCountText->SetText(languageManager->Format("NUM_COMMA", spar ? spar->item_count : 0));
}

SharedCards CardLevelUpSceneController::OwnedCardsWithAwards() const
{
    auto cards = std::make_shared<std::vector<UserCardData>>(OwnedCards(cardList.cards));
    for (UserCardData& card : *cards)
        card.isHideAwardIcon = false;
    return cards;
}

void CardLevelUpSceneController::SetUpGrid()
{
    const CardAction open = Bind(this, &CardLevelUpSceneController::OnListCellLongPress);
    listGridView->Init(order.displayCardList, open, open);
}

void CardLevelUpSceneController::OnDestroyed()
{
    if (packageDataManager)
        packageDataManager->UnloadPackage(LoadPackageList, /*isQueue=*/true);
}

void CardLevelUpSceneController::OnListCellLongPress(const std::string& cardCd)
{
    // Cards open only in the Select status and once the user's tutorial_id has reached the end
    // value.
    if (currentStatus != Status::Select || userStatus.tutorial_id != Const::TutorialEndId)
        return;
    commonUIManager->InputNG();
    // Hands this scene to the popup as its ILevelUpCallback before the popup is set up to show.
    cardDetailPopupController->SetLevelUpCallback(this);
    cardDetailPopupController->SetupToShow(
        cardCd, {.onEndOfPlayStory = Guard(this, [this] { commonUIManager->ShowHeaderFooter(); })});
}

void CardLevelUpSceneController::IUpdateScene()
{
    StartRoutine(Refresh());
}

Routine CardLevelUpSceneController::Refresh()
{
    auto succeeded = std::make_shared<bool>(false);
    co_await APILoad(succeeded);
    // After a failure the old count and grid stay on screen unchanged.
    if (!*succeeded)
        co_return;
    ShowSparCount();
    const SharedCards cards = OwnedCardsWithAwards();
    ReadCardMasters(*cards, cardMst);
    // The order of these steps matters: Reset takes the new cards, SetUpGrid hands the resulting
    // list to the grid, and the filter is applied again last.
    order.Reset(std::move(*cards));
    SetUpGrid();
    order.ReapplyFilter();
}

void CardLevelUpSceneController::OnSparButton()
{
    Navigation::Combinedsale::ChangeScene();
}

void CardLevelUpSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModalController->ShowSitePage("TUTORIAL_SPARANDCARDAWARD_URL", "COLLECTION_CARD_SCENE_HELP_Title");
}

void CardLevelUpSceneController::OnClickFilter()
{
    if (currentStatus == Status::Select)
        order.OpenCharaPicker(*charaPickerModalController, this);
}

void CardLevelUpSceneController::OnClickSort()
{
    // The status goes along as a function, so whoever calls it reads the status of that moment and
    // not the one at the tap.
    if (currentStatus == Status::Select)
        order.OpenSortPicker(*listPickerModalController, this, [this] { return currentStatus == Status::Select; });
}

}
