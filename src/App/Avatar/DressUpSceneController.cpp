/*
 * Carries out the steps that the dress-up scenes have in common, from loading the items to showing
 * the finish panel. The longer routines follow one pattern: input is blocked, work is awaited, the
 * interface is updated and input is released. `LoadDressUpData` comes first, because it runs the
 * base's `Init` and fetches the items that the lists and buttons work with. After a save, either
 * `ShowFinishPanel` or `AbandonFinish` takes the cover away and gives input back.
 * `SetUpCategoryButtons` is a free function that works on the button list filled by the layout.
 */
#include "App/Avatar/DressUpSceneController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Avatar
{

// Input is still blocked when this ends, whether or not the items came, so releasing it is up to
// the caller.
Routine DressUpSceneController::LoadDressUpData(ThumbnailAction thumbnailAction, std::string sceneType)
{
    // Cleared before anything is awaited, so a failed request leaves it false and a reload can't
    // show the result of an earlier one.
    isDataLoaded = false;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    Init(std::move(thumbnailAction), false, false);
    SceneType = sceneType;
    itemPanel->SetActive(false);
    finishButton->SetInteractable(false);
    co_await avatarResourceLoadManager->LoadResource();

    Api::MyAvatarListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;
    // A successful answer is not enough: `SetAvatarData` has the last word on whether the data
    // counts as loaded.
    isDataLoaded = SetAvatarData();
}

void DressUpSceneController::SetUpChrome(std::string_view titleKey, Action backAction, Action helpAction)
{
    // The fields in braces are evaluated from left to right, so the null test reads `backAction`
    // before the move empties it. Keep that order.
    headerController->SetUpHeaderUI(
        languageManager->LocalizeText(titleKey),
        {.backButton = backAction != nullptr, .backButtonCb = std::move(backAction), .helpCb = std::move(helpAction)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
}

void DressUpSceneController::ShowHelp(std::string_view urlKey, std::string_view titleKey)
{
    if (basicWebViewModal)
        basicWebViewModal->ShowSitePage(urlKey, titleKey);
}

void DressUpSceneController::ConfirmLeaving(Action again)
{
    OnClickCancelButton();
    headerController->SetOnClickBack(std::move(again));
}

// The panel needs the picture first, so the load is awaited before anything becomes visible. A
// null `avatar` skips the copy, and a missing voice skips the speech; the rest runs all the same.
Routine DressUpSceneController::ShowFinishPanel(Ref<AvatarViewController> avatar, std::string charaCd,
                                                HardCodeVoiceKind voiceKind)
{
    TexturePtr picture;
    // The callback writes into a local of this coroutine, which stays alive during the await. If
    // no picture is delivered, the thumbnail is set to a null texture, which replaces the one from
    // an earlier finish.
    co_await avatarResourceLoadManager->LoadCharaThumbnail(charaCd,
                                                           [&picture](TexturePtr loaded) { picture = loaded; });
    if (partnerThumbnail)
        partnerThumbnail->SetTexture(picture);

    if (coverObject)
        coverObject->SetActive(false);
    finishChangeAvatarObject->SetActive(true);
    commonUIManager->HideHeader();
    if (avatar && dispFinishAvatarPanelCanvas)
    {
        // Removes the copy from an earlier finish, so that avatars don't pile up in the panel.
        for (const Ref<SceneObject>& child : dispFinishAvatarPanelCanvas->Children())
            Destroy(child);
        // The panel's units are the room's, so the copy keeps its size.
        const Ref<AvatarViewController> copy = Instantiate(avatar, dispFinishAvatarPanelCanvas);
        // Instantiating carries over the state of the source, so the copy is switched on and its
        // position and scale are reset to the panel's point.
        copy->Owner()->SetActive(true);
        copy->Owner()->SetLocalPosition({0, 0, 0});
        copy->Owner()->SetLocalScale({1, 1, 1});
    }
    systemSoundManager->PlaySe(FinishChangeAvatarSeCd);
    if (const auto finishVoice = HardCodeVoice::FindVoice(voiceKind, charaCd))
    {
        isVoicePlaying = true;
        OnPlayVoice(finishVoice, Guard(this, [this](const std::string& tag) { OnVoicePlayEnd(tag); }));
    }
    vestraAppManager->SetBackKeyEvent(Bind(this, &AvatarSceneBaseController::OnFinishChangeAvatarButton));
    // Input comes back last, once the panel, the sound and the back key are all in place.
    commonUIManager->InputOK();
}

// The item is looked up by its id and its `equipFlg` picks the direction: true takes it off, false
// puts it on. If the id is not found, the avatar stays as it is, but the page is still redrawn and
// input released.
Routine DressUpSceneController::WearOrTakeOff(Ref<AvatarViewController> avatar,
                                              Ref<AvatarThumbnailController> avatarThumbnail)
{
    commonUIManager->InputNG();
    const UserAvatarItemPtr item =
        avatarDataManager->GetAvatarByUserItemId(avatarThumbnail->UserAvatarItem()->userItemId);
    if (item)
    {
        // The exchange and the restore enclose the awaited change. An early exit between them
        // would leave the temporary avatar in place.
        const Ref<AvatarViewController> temp = ExchangeToTempAvatar(avatar);
        if (item->equipFlg)
            co_await avatar->PutOffAvatar(item);
        else
            co_await avatar->EquipAvatar(item);
        RestoreToOriginAvatar(avatar, temp);
    }
    co_await ShowThumbnailList(currItemCategoryCd, nullptr, true);
    UpdateFinishButton();
    commonUIManager->InputOK();
}

void DressUpSceneController::DestroyObject()
{
    for (const Ref<SceneObject>& child : avatarListParent->Children())
    {
        Destroy(child);
        // Detaching takes the cell out of the list without depending on when `Destroy` finishes,
        // so new cells don't share the grid with old ones.
        child->SetParent({});
    }
    itemList.clear();
}

void DressUpSceneController::StandForDressing(const Ref<AvatarViewController>& view)
{
    constexpr float DressingY = 915;
    if (view)
        view->Owner()->SetLocalPosition({0, DressingY, 0});
}

void DressUpSceneController::AbandonFinish()
{
    if (coverObject)
        coverObject->SetActive(false);
    commonUIManager->InputOK();
}

}

namespace App::Avatar
{

// Call this once for a set of buttons, since each call adds another tap handler. `ownedCategories`
// must hold names as `CategoryName` spells them.
void SetUpCategoryButtons(AvatarSceneBaseController& scene, const std::vector<std::string>& ownedCategories,
                          Api::AvatarMst::Category allCategory)
{
    // Counts the owned categories apart from the "all" button. With hair owned and hat not, it
    // ends at 1 and "all" is left as it was; with neither owned it is 0 and "all" is disabled
    // below. Passing Category::None as `allCategory` skips that step.
    int usable = 0;
    for (const Ref<AvatarCategoryButtonItem>& button : scene.categoryButtonItemList)
    {
        const std::string name = Api::AvatarMst::CategoryName(button->Category());
        if (button->Category() != allCategory)
        {
            const bool isOwned = std::ranges::find(ownedCategories, name) != ownedCategories.end();
            button->SetInteractable(isOwned);
            usable += isOwned ? 1 : 0;
        }
        button->Button()->onClick.Add(Guard(&scene, [&scene, name] { scene.OnSelectCategory(name, false); }));
    }
    if (usable > 0 || allCategory == Api::AvatarMst::Category::None)
        return;
    const auto all = std::ranges::find(scene.categoryButtonItemList, allCategory,
                                       [](const Ref<AvatarCategoryButtonItem>& button) { return button->Category(); });
    if (all != scene.categoryButtonItemList.end())
        (*all)->SetInteractable(false);
}

}
