/*
 * Runs a sale from the first tap to the reloaded scene. A tap flips `isSelectSell` on the item,
 * and the chosen list is read back from `avatarDataManager` whenever it is needed, so those flags
 * are the selection itself. `preview` and `itemCountSelected` are derived from it on each tap and
 * feed the panel and the confirmation. Agreeing there starts `Sell`, which sends the request and
 * then opens the result dialog with the numbers of the response. The tap, cancel, confirm and help
 * handlers act only while `currentStatus` is `Select`.
 */
#include "App/Avatar/AvatarSellSceneController.h"

#include "App/Avatar/AvatarFirstTutorial.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/ClosetPagingGridViewController.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"

namespace App::Avatar
{

namespace
{
using Common::Tutorial::FirstTutorialType;

// Shared by both dialogs so that their rows read alike: the confirmation passes computed values
// for after the sale, the result dialog those of the server.
void FillRows(AvatarSellModalContentItem& content, LanguageManager& language, int beforeCharm, int afterCharm,
              std::int64_t beforeGold, std::int64_t afterGold)
{
    content.CharmValue()->Init(language.LocalizeText("PARAMETER_CHARM"), beforeCharm, afterCharm, true);
    content.Gold()->Init(language.LocalizeText("GOLD"), beforeGold, afterGold);
}
}

// The dialogs

void AvatarSellConfirmModalController::Show(int itemCount, int beforeCharmValue, std::int64_t beforeGold,
                                            int afterCharmValue, std::int64_t afterGold, Action onSellButton,
                                            Action onCloseEnd)
{
    commonUIManager->InputNG();
    commonModalController->SetupBegin(ButtonLayout::TwoN1P1,
                                      languageManager->LocalizeText("AVATAR_SELL_CONFIRM_MODAL_TITLE"),
                                      {.closeEndAction = std::move(onCloseEnd)});
    commonModalController->SetupPositiveButton(
        ButtonPos::Right, languageManager->Format("AVATAR_SELL_CONFIRM_MODAL_SELL_AVATAR_BUTTON", itemCount),
        std::move(onSellButton));
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("CANCEL"));
    // The rows and pictures belong to the content returned here, so they are filled after this
    // call and before the dialog is shown.
    const auto content = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    FillRows(*content, *languageManager, beforeCharmValue, afterCharmValue, beforeGold, afterGold);
    ShowItemPictures(*content);
    commonModalController->Show();
}

// Reads `avatarItemCds`, which the caller must fill before `Show`. With 6 items and 4 thumbnails,
// `shown` is 4 and the text tells of 2 more; with 3 items the fourth frame is hidden and so is the
// text.
void AvatarSellConfirmModalController::ShowItemPictures(AvatarSellModalContentItem& content)
{
    const std::size_t shown = std::min(avatarItemCds.size(), content.itemPictures.size());
    for (std::size_t i = 0; i < content.itemPictures.size(); ++i)
    {
        const Ref<RawImage> picture = content.itemPictures[i];
        content.itemFrames.at(i)->SetActive(i < shown);
        // The callback keeps its own copy of `picture`, as the loop's variable may be gone when
        // the texture arrives.
        if (i < shown)
            avatarResourceLoadManager->LoadAvatarThumbnail(
                avatarItemCds[i], Guard(picture, [picture](TexturePtr texture) { picture->SetTexture(texture); }));
    }
    // `shown` is at most the number of items, so this unsigned subtraction cannot wrap below zero.
    const std::size_t more = avatarItemCds.size() - shown;
    content.moreItemsText->Owner()->SetActive(more > 0);
    content.moreItemsText->SetText(languageManager->Format("AVATAR_SELL_CONFIRM_MODAL_MORE_ITEMS", more));
}

void AvatarSellConfirmModalController::Close(Action onCloseEnd)
{
    commonModalController->Close(std::move(onCloseEnd));
}

void AvatarSellCompleteModalController::Show(int beforeCharmValue, std::int64_t beforeGold, int afterCharmValue,
                                             std::int64_t afterGold, Action onCloseEnd)
{
    commonUIManager->InputNG();
    // There is nothing left to decide, so the dialog has a close button in place of a choice, and
    // `onCloseEnd` carries the flow on.
    commonModalController->SetupBegin(ButtonLayout::None,
                                      languageManager->LocalizeText("AVATAR_SELL_COMPLETE_MODAL_TITLE"),
                                      {.showCloseButton = true, .closeEndAction = std::move(onCloseEnd)});
    const auto content = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    FillRows(*content, *languageManager, beforeCharmValue, afterCharmValue, beforeGold, afterGold);
    commonModalController->Show();
}

// The cell

void SellGridViewInPagingViewCell::UpdateContent(const UserAvatarItemPtr& item)
{
    ClosetGridViewInPagingViewCell::UpdateContent(item);
    if (!item)
        return;
    // Set both ways on each update, so a cell that is given another item does not keep the former
    // mark. `OnClickCancelButton` counts on this when it reloads the tabs.
    selectMark->SetActive(item->isSelectSell);
    // What is worn, placed or kept in an outfit stays.
    cellButton->SetInteractable(!item->equipFlg && !item->favoriteFlg);
}

void SellGridViewInPagingViewCell::OnClickCell()
{
    if (!userAvatarItem || userAvatarItem->equipFlg || userAvatarItem->favoriteFlg || !avatarSellSceneController)
        return;
    // The scene's `OnClickCell` tests the status too, but the mark is changed before that call.
    // Without this test the mark could switch while the item's flag stays as it was.
    if (avatarSellSceneController->currentStatus != AvatarClosetSceneController::Status::Select)
        return;
    // The flag is flipped only by the call below, so the mark shows its opposite here: an unchosen
    // item gets its mark first and becomes chosen after.
    selectMark->SetActive(!userAvatarItem->isSelectSell);
    avatarSellSceneController->OnClickCell(userAvatarItem);
}

// The scene

AvatarSellSceneController::Preview AvatarSellSceneController::PreviewOf(const UserAvatarItemList& selected, int charm,
                                                                        std::int64_t gold)
{
    // One sum serves both sides: each point of charm lost is one gold gained. With charm 500, gold
    // 1000 and items of 30 and 20, the result is charm 450 and gold 1050. An item without a master
    // counts as 0.
    int sum = 0;
    for (const UserAvatarItemPtr& item : selected)
        sum += item->mst ? item->mst->charm_value : 0;
    return {.beforeCharmValue = charm, .afterCharmValue = charm - sum, .beforeGold = gold, .afterGold = gold + sum};
}

Routine AvatarSellSceneController::Initialize()
{
    // Hidden before the wait, so the panel does not show while the closet is being set up.
    sellInfoPanel->SetActive(false);
    co_await AvatarClosetSceneController::Initialize();
    SetUpHeader("AVATAR_SELL_SCENE_TITLE", Bind(this, &AvatarSellSceneController::OnHelpButton));
}

void AvatarSellSceneController::StartTutorial()
{
    // `Select` is set by the callback, not here, so a status that blocks taps and buttons goes on
    // doing so until the explanation runs it.
    StartRoutine(ShowFirstExplanation(this, FirstTutorialType::AvatarSell, "AVATAR_SELL_TUTORIAL_MODAL_TITLE",
                                      "AVATAR_SELL_TUTORIAL_MODAL_MESSAGE",
                                      Guard(this, [this] { currentStatus = Status::Select; })));
}

void AvatarSellSceneController::OnDestroyed()
{
    // Only the header's camera is given back here; the closet's sounds and packages stay for the next screen.
}

void AvatarSellSceneController::OnClickCell(const UserAvatarItemPtr& item)
{
    if (currentStatus != Status::Select)
        return;
    item->isSelectSell = !item->isSelectSell;
    // Read after the flip, so the list already includes or lacks this item. The preview is then
    // computed from the whole list, not adjusted by one item.
    const UserAvatarItemList selected = avatarDataManager->GetSelectSellAvatarList();
    itemCountSelected = static_cast<int>(selected.size());
    // `preview` keeps its last values here, but the hidden panel offers no button that would use
    // them.
    if (itemCountSelected == 0)
        return sellInfoPanel->SetActive(false);
    const auto& status = *avatarDataManager->userStatus;
    preview = PreviewOf(selected, status.avatar_p, status.gold);
    beforeSellCharm->SetText(languageManager->Format("{0:N0}", preview.beforeCharmValue));
    afterSellCharm->SetText(languageManager->Format("{0:N0}", preview.afterCharmValue));
    beforeSellGold->SetText(languageManager->Format("{0:N0}", preview.beforeGold));
    afterSellGold->SetText(languageManager->Format("{0:N0}", preview.afterGold));
    sellInfoPanel->SetActive(true);
}

void AvatarSellSceneController::OnClickCancelButton()
{
    if (currentStatus != Status::Select)
        return;
    // The flags are cleared before the tabs reload, because the cells take their marks from them.
    for (const UserAvatarItemPtr& item : avatarDataManager->GetSelectSellAvatarList())
        item->isSelectSell = false;
    for (const Ref<ClosetPagingGridViewController>& tab : closetPagingList)
        tab->ReloadData();
    itemCountSelected = 0;
    sellInfoPanel->SetActive(false);
}

void AvatarSellSceneController::OnClickToConfirmButton()
{
    if (currentStatus != Status::Select)
        return;
    // The list outlives the dialog's last use, so without clearing it a confirmation that was
    // dismissed would leave its items in the next one.
    sellConfirmModal->avatarItemCds.clear();
    for (const UserAvatarItemPtr& item : avatarDataManager->GetSelectSellAvatarList())
        sellConfirmModal->avatarItemCds.push_back(item->avatarItemCd);
    sellConfirmModal->Show(itemCountSelected, preview.beforeCharmValue, preview.beforeGold, preview.afterCharmValue,
                           preview.afterGold, Bind(this, &AvatarSellSceneController::OnClickToSellButton));
}

void AvatarSellSceneController::OnClickToSellButton()
{
    // The request needs the ids of the owned pieces; the item codes given to the dialog serve only
    // to find pictures.
    std::vector<std::int64_t> ids;
    for (const UserAvatarItemPtr& item : avatarDataManager->GetSelectSellAvatarList())
        ids.push_back(item->userItemId);
    StartRoutine(Sell(std::move(ids)));
}

// The ids are taken by value, so the routine still has them after it has been suspended.
Routine AvatarSellSceneController::Sell(std::vector<std::int64_t> userItemIds)
{
    commonUIManager->InputNG();
    Api::AvatarDeleteRequest request;
    co_await request.Request(userItemIds);
    if (!request.IsSucceeded())
    {
        // Leaving `Select` makes the handlers for taps, cancel, confirm and help ignore input from
        // here on.
        currentStatus = Status::End;
        commonUIManager->FadeOut();
        co_return; // The error notice takes over.
    }
    // The result opens from the callback of the closing, so the two dialogs follow one another.
    // Its values before the sale are still those of `preview`; those after come from the response.
    sellConfirmModal->Close(Guard(this, [this] {
        const auto result = apiRequestManager->Get<Api::AvatarDelete>();
        sellCompleteModal->Show(preview.beforeCharmValue, preview.beforeGold, static_cast<int>(result.avatar_p),
                                result.gold, Bind(this, &AvatarSellSceneController::OnClickCloseCompleteSellModal));
    }));
}

void AvatarSellSceneController::OnClickCloseCompleteSellModal()
{
    sellInfoPanel->SetActive(false);
    itemCountSelected = 0;
    StartRoutine(ReloadScene());
}

void AvatarSellSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModal->ShowSitePage("TUTORIAL_AVATAR_SELL_URL", "AVATAR_SELL_HELP_MODAL_TITLE");
}

}
