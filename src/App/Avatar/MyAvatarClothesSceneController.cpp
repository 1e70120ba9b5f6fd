/*
 * Runs the dressing of the player's own avatar, from loading through wearing, resetting and
 * saving. Initialize loads the data and starts the avatar, OnAvatarLoaded sets up the header and
 * opens the screen, and from then on button handlers start one routine each. Those routines edit
 * the equip flags of the items in avatarDataManager, redraw myAvatar from them, and bring the
 * check marks in itemList into line. Reset and default hold input off until the redraw is done.
 */
#include "App/Avatar/MyAvatarClothesSceneController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Shop.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Avatar
{

namespace
{
using Category = Api::AvatarMst::Category;
}

Routine MyAvatarClothesSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    finishChangeAvatarObject->SetActive(false);
    co_await LoadDressUpData(Bind(this, &MyAvatarClothesSceneController::ButtonAddListener),
                             Api::AvatarMst::Type::MyAvatar);
    if (!isDataLoaded)
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    SetUpCategoryButtons(*this, avatarDataManager->GetHaveCategoryCdList(Api::AvatarMst::Type::MyAvatar),
                         Category::mav_00);

    // Started and not awaited, so the remaining steps do not wait for the avatar; what depends on
    // it belongs in OnAvatarLoaded.
    StartRoutine(LoadAvatar(Bind(this, &MyAvatarClothesSceneController::OnAvatarLoaded)));
    appSceneManager->SetLoadStartCoroutine(avatarDataManager.Get(), &AvatarDataManager::ReadRequest);
    systemSoundManager->PlayBgm(BgmSoundCd::Avatar);
}

void MyAvatarClothesSceneController::OnAvatarLoaded()
{
    StandForDressing(myAvatar);
    const auto history = appSceneManager->GetCurrentSceneHistory();
    // A player who came from the shop goes straight back there, while the usual back button goes
    // through ConfirmLeaving first. A missing history counts as not coming from the shop.
    const bool isFromShop = history && history->sceneName == SceneConst::Name::MyAvatarShopScene;
    SetUpChrome(LocalizeKey::SceneTitle,
                isFromShop ? Action([] { Navigation::MyAvatarShop::ChangeScene(); })
                           : Action(Bind(this, &MyAvatarClothesSceneController::OnClickHeaderBackButton)),
                Bind(this, &MyAvatarClothesSceneController::OnHelpButton));
    // Select is set in the callback of the fade, so the help button stays without effect until
    // then.
    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        currentStatus = Status::Select;
    }));
}

void MyAvatarClothesSceneController::ButtonAddListener(Ref<AvatarThumbnailController> avatarThumbnail)
{
    // The cell is tested when the click arrives and not when the handler is added, so a cell that
    // has gone by then starts nothing.
    avatarThumbnail->ThumbnailImageButton()->onClick.Add(Guard(this, [this, avatarThumbnail] {
        if (avatarThumbnail)
            StartRoutine(OnClickThumbnail(avatarThumbnail));
    }));
}

void MyAvatarClothesSceneController::OnClickBackButton()
{
    DestroyObject();
    SwitchDispCategoryPanel(true);
}

void MyAvatarClothesSceneController::OnClickFinishButton()
{
    coverObject->SetActive(true);
    StartRoutine(FinishChangeAvatar());
}

void MyAvatarClothesSceneController::OnClickRestButton()
{
    StartRoutine(ChangeResetAvatar());
}

void MyAvatarClothesSceneController::OnClickDefaultButton()
{
    StartRoutine(ChangeDefaultAvatar());
}

void MyAvatarClothesSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        ShowHelp("TUTORIAL_AVATAR_URL", LocalizeKey::HelpModalTitle);
}

void MyAvatarClothesSceneController::OnClickHeaderBackButton()
{
    ConfirmLeaving(Bind(this, &MyAvatarClothesSceneController::OnClickHeaderBackButton));
}

Routine MyAvatarClothesSceneController::OnClickThumbnail(Ref<AvatarThumbnailController> avatarThumbnail)
{
    // Not a coroutine itself: it hands the routine of WearOrTakeOff to the caller, and
    // StartRoutine runs that.
    return WearOrTakeOff(myAvatar, std::move(avatarThumbnail));
}

Routine MyAvatarClothesSceneController::ChangeResetAvatar()
{
    commonUIManager->InputNG();
    // The reset must come before GetEquipMyAvatar, or the redraw and the check marks would use the
    // edits being thrown away.
    avatarDataManager->ResetTempAvatarList();
    const Ref<AvatarViewController> temp = ExchangeToTempAvatar(myAvatar);
    const UserAvatarItemList equipped = avatarDataManager->GetEquipMyAvatar();
    co_await myAvatar->InitAvatarStatus(avatarDataManager->GetDefaultMyAvatar(false), true);
    co_await myAvatar->SetAvatarItemAll(equipped);
    for (const Ref<AvatarThumbnailController>& cell : itemList)
    {
        // A cell is checked if a worn item has its userItemId. With items 5 and 9 worn, the cell
        // of 9 is checked, and the cell of 7 or one without an item is not.
        const bool isWorn = cell->UserAvatarItem() && std::ranges::any_of(equipped, [&](const UserAvatarItemPtr& item) {
                                return item->userItemId == cell->UserAvatarItem()->userItemId && item->equipFlg;
                            });
        cell->SwitchCheckMark(isWorn);
    }
    RestoreToOriginAvatar(myAvatar, temp);
    UpdateFinishButton();
    commonUIManager->InputOK();
}

Routine MyAvatarClothesSceneController::ChangeDefaultAvatar()
{
    commonUIManager->InputNG();
    // Worn items that are not part of the initial outfit lose their flag here, before the default
    // list is fetched and drawn.
    for (const UserAvatarItemPtr& item : avatarDataManager->GetEquipMyAvatar())
        item->equipFlg = item->IsInitEquip();
    const Ref<AvatarViewController> temp = ExchangeToTempAvatar(myAvatar);
    co_await myAvatar->InitAvatarStatus(avatarDataManager->GetDefaultMyAvatar(true), false);
    for (const Ref<AvatarThumbnailController>& cell : itemList)
        cell->SwitchCheckMark(cell->UserAvatarItem() && cell->UserAvatarItem()->IsInitEquip());
    RestoreToOriginAvatar(myAvatar, temp);
    UpdateFinishButton();
    commonUIManager->InputOK();
}

Routine MyAvatarClothesSceneController::FinishChangeAvatar()
{
    commonUIManager->InputNG();
    co_await OnSaveAvatar();
    // A failed save ends in AbandonFinish, and the finish panel is not shown.
    if (!IsSaveSucceeded())
        co_return AbandonFinish();
    const auto& status = *avatarDataManager->userStatus;
    // The finish panel gets the chosen partner's code, or chara_cd while no partner has been
    // selected.
    const std::string charaCd = avatarDataManager->IsSelectedChara() ? status.avatar_chara_cd : status.chara_cd;
    co_await ShowFinishPanel(myAvatar, charaCd, HardCodeVoiceKind::Avatar_MyAvatar_OutfitChanged);
}

}
