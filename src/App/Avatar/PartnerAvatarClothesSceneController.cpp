/*
 * Runs the screen where the player chooses a partner and dresses it. After the item data and the
 * character list are loaded, OnAvatarLoaded either opens the normal category view or, when no
 * partner has been selected yet, leads into a forced first choice. The same panel and itemList
 * serve both lists, characters and clothes, and currentStatus tells which one is on show. Edits
 * live in the equip flags and in avatar_chara_cd of avatarDataManager until OnSaveAvatar;
 * prevCharaCd keeps the partner from the start for reset and for the comparison at the end.
 */
#include "App/Avatar/PartnerAvatarClothesSceneController.h"

#include "App/Avatar/AvatarFirstTutorial.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Avatar
{

namespace
{
using Category = Api::AvatarMst::Category;
namespace AvatarConst = Common::Avatar::AvatarConst;
}

Routine PartnerAvatarClothesSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    co_await LoadDressUpData(Bind(this, &PartnerAvatarClothesSceneController::ButtonAddListener),
                             Api::AvatarMst::Type::PartnerAvatar);
    if (!isDataLoaded)
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    UpdateCategoryButtonIntractability();

    Api::CharaMstRequest charaRequest;
    co_await charaRequest.Request();
    // Without the character list no partner could be offered, so the screen stops here in End and
    // the avatar is not loaded.
    if (!charaRequest.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return;
    }
    // Filled before the avatar starts to load, because OnAvatarLoaded may open the partner list at
    // once and CreatePartnerCells reads charaMst.
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    StartRoutine(LoadAvatar(Bind(this, &PartnerAvatarClothesSceneController::OnAvatarLoaded)));
    // The partner to which a reset returns, and against which FinishChangeAvatar decides whether
    // the character has changed.
    prevCharaCd = avatarDataManager->userStatus->avatar_chara_cd;
    appSceneManager->SetLoadStartCoroutine(avatarDataManager.Get(), &AvatarDataManager::ReadRequest);
    systemSoundManager->PlayBgm(BgmSoundCd::Avatar);
}

void PartnerAvatarClothesSceneController::OnAvatarLoaded()
{
    StandForDressing(partnerAvatar);
    if (avatarDataManager->IsSelectedChara())
    {
        SetUpChrome(LocalizeKey::SceneTitle, Bind(this, &PartnerAvatarClothesSceneController::OnClickHeaderBackButton),
                    Bind(this, &PartnerAvatarClothesSceneController::OnHelpButton));
        commonUIManager->FadeIn(Guard(this, [this] {
            commonUIManager->InputOK();
            currentStatus = Status::Select;
        }));
        return;
    }
    // The first visit: a partner must be chosen, and there is no way back until it is saved.
    SetUpChrome(LocalizeKey::SceneTitle, {}, {});
    footerController->SetInteractable(false);
    itemPanelHeaderBackButton->SetInteractable(false);
    resetButtonObject->SetActive(false);
    defaultButtonObject->SetActive(false);
    // With the header's back action left empty, the device's back key is the remaining way out, so
    // it just shows a notice.
    vestraAppManager->SetBackKeyEvent(Guard(this, [this] { textModal->ShowNotBackKey(); }));
    const std::string charaCd = avatarDataManager->SelectedCharaCode();
    // Once this is set, a tap on the same character in the list counts as no change in
    // OnClickPartnerThumbnail.
    avatarDataManager->userStatus->avatar_chara_cd = charaCd;
    OnSelectChangePartner();
    // The trailing true makes this provisional: the partner is dressed and drawn but not saved,
    // which is left to the finish button.
    StartRoutine(SaveFirstPartner(charaCd,
                                  Guard(this,
                                        [this] {
                                            // Enabled directly, so the player can accept the
                                            // offered partner without changing anything.
                                            finishButton->SetInteractable(true);
                                            commonUIManager->FadeIn(
                                                Bind(this, &PartnerAvatarClothesSceneController::StartTutorial));
                                            currentStatus = Status::SelectPartner;
                                        }),
                                  true));
}

void PartnerAvatarClothesSceneController::StartTutorial()
{
    StartRoutine(ShowFirstExplanation(this, Common::Tutorial::FirstTutorialType::AvatarPrince,
                                      LocalizeKey::TutorialModalTitle, LocalizeKey::TutorialModalMessage, {}));
}

void PartnerAvatarClothesSceneController::OnSelectCategory(const std::string& itemCategoryCd, bool isScrollKeep)
{
    // The base class fills the list; the two lines after it undo what OnSelectChangePartner
    // switched off for the list of characters.
    AvatarSceneBaseController::OnSelectCategory(itemCategoryCd, isScrollKeep);
    sortButton->SetInteractable(true);
    pagingArrowBase->SetActive(true);
}

void PartnerAvatarClothesSceneController::UpdateCategoryButtonIntractability()
{
    SetUpCategoryButtons(*this, avatarDataManager->GetHaveCategoryCdList(Api::AvatarMst::Type::PartnerAvatar),
                         Category::pav_00);
}

void PartnerAvatarClothesSceneController::OnSelectChangePartner()
{
    itemPanelHeaderText->SetText(languageManager->LocalizeText(LocalizeKey::PartnerChange));
    // The clothes cells go before the partner cells are made, since both kinds share the same
    // list.
    DestroyObject();
    pagingArrowBase->SetActive(false);
    sortButton->Owner()->SetActive(true);
    // Sorting and paging are for clothes, so here the sort button stays visible but inactive and
    // the arrows are hidden.
    sortButton->SetInteractable(false);
    StartRoutine(CreatePartnerCells());
    currentStatus = Status::SelectPartner;
}

Routine PartnerAvatarClothesSceneController::CreatePartnerCells()
{
    for (const Api::CharaMst::Chara& chara : charaMst.chara_mst_list)
    {
        // Characters of other types exist in the master list but cannot be partners.
        if (chara.type != Api::CharaMst::CharaType::Main)
            continue;
        const Ref<AvatarThumbnailController> cell = Instantiate(thumbnailAvatar, avatarListParent);
        cell->Owner()->SetActive(true);
        cell->Owner()->SetName("chara_" + chara.chara_cd);
        // The list may still be hidden, which would end a routine of the cell's own.
        StartRoutine(cell->InitPartnerThumbnail(chara.chara_cd));
        PartnerButtonAddListner(cell);
    }
    // The panel is switched one frame after the cells are created, not in the same frame.
    co_await NextFrame();
    SwitchDispCategoryPanel(false);
}

void PartnerAvatarClothesSceneController::ButtonAddListener(Ref<AvatarThumbnailController> avatarThumbnail)
{
    // Which handler a cell gets is decided once, by whether its cover is active now, so the cover
    // has to be set before this call.
    const UserAvatarItemPtr& item = avatarThumbnail->UserAvatarItem();
    if (item && avatarThumbnail->grayOutObject->IsActive())
    {
        // Another character's own clothes: the cover only explains why.
        avatarThumbnail->ThumbnailImageButton()->SetInteractable(true);
        // An item may lack its master entry; the code is then empty, and the notice appears all
        // the same.
        const std::string charaCd = item->mst ? item->mst->chara_cd : "";
        avatarThumbnail->ThumbnailImageButton()->onClick.Add(
            Guard(this, [this, charaCd] { OnClickGrayOutButton(charaCd); }));
        return;
    }
    avatarThumbnail->ThumbnailImageButton()->onClick.Add(Guard(this, [this, avatarThumbnail] {
        if (avatarThumbnail)
            StartRoutine(OnClickThumbnail(avatarThumbnail));
    }));
}

void PartnerAvatarClothesSceneController::PartnerButtonAddListner(Ref<AvatarThumbnailController> avatarThumbnail)
{
    // Listed here so that the loops which set check marks over itemList reach the partner cells
    // too.
    itemList.push_back(avatarThumbnail);
    avatarThumbnail->ThumbnailImageButton()->onClick.Add(Guard(this, [this, avatarThumbnail] {
        if (avatarThumbnail)
            StartRoutine(OnClickPartnerThumbnail(avatarThumbnail));
    }));
}

void PartnerAvatarClothesSceneController::OnClickGrayOutButton(const std::string& /*avatarCharaCd*/)
{
    textModal->ShowMessage(ModalSize::Middle, languageManager->LocalizeText(LocalizeKey::NotPartnerModalTitle),
                           languageManager->LocalizeText(LocalizeKey::NotPartnerModalMessage));
}

void PartnerAvatarClothesSceneController::OnClickBackButton()
{
    // Ignored while the screen is still loading or after a failed load, as going back would
    // otherwise set Select too early.
    if (currentStatus != Status::SelectPartner && currentStatus != Status::Select)
        return;
    DestroyObject();
    SwitchDispCategoryPanel(true);
    currentStatus = Status::Select;
}

void PartnerAvatarClothesSceneController::OnClickFinishButton()
{
    coverObject->SetActive(true);
    StartRoutine(FinishChangeAvatar());
}

void PartnerAvatarClothesSceneController::OnClickRestButton()
{
    StartRoutine(ChangeResetAvatar());
}

void PartnerAvatarClothesSceneController::OnClickDefaultButton()
{
    StartRoutine(ChangeDefaultAvatar());
}

void PartnerAvatarClothesSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        ShowHelp("TUTORIAL_AVATAR_URL", LocalizeKey::HelpModalTitle);
}

void PartnerAvatarClothesSceneController::OnClickHeaderBackButton()
{
    ConfirmLeaving(Bind(this, &PartnerAvatarClothesSceneController::OnClickHeaderBackButton));
}

// Redraws the partner while a temporary avatar from ExchangeToTempAvatar takes its place, then
// swaps back. The list is taken by value, so the routine keeps its own copy while it is suspended.
// Set withEquipped to put the worn items on top of the defaults; they are read after the defaults
// are in.
Routine PartnerAvatarClothesSceneController::RedrawPartner(UserAvatarItemList defaults, bool setAsDefault,
                                                           bool withEquipped)
{
    const Ref<AvatarViewController> temp = ExchangeToTempAvatar(partnerAvatar);
    co_await partnerAvatar->InitAvatarStatus(defaults, setAsDefault);
    if (withEquipped)
        co_await partnerAvatar->SetAvatarItemAll(avatarDataManager->GetEquipPartnerAvatar());
    RestoreToOriginAvatar(partnerAvatar, temp);
}

Routine PartnerAvatarClothesSceneController::OnClickPartnerThumbnail(Ref<AvatarThumbnailController> avatarThumbnail)
{
    auto& status = *avatarDataManager->userStatus;
    const std::string charaCd = avatarThumbnail->CharaCd();
    // Already the current partner: nothing is redrawn, and clothes put on since are kept.
    if (charaCd == status.avatar_chara_cd)
    {
        co_await NextFrame();
        co_return;
    }
    commonUIManager->InputNG();
    // The body item changes with the character, so its position is remembered here and given to
    // the new body after the redraw. It stays empty if there is no body, and then nothing is
    // carried over.
    std::optional<Vec3> place;
    if (const UserAvatarItemPtr body = avatarDataManager->GetEquipPartnerAvatarBody())
        place = Vec3(body->x, body->y, body->z);
    for (const UserAvatarItemPtr& item : avatarDataManager->GetEquipPartnerAvatar())
    {
        // Keeps initial items that belong to no character or to the new one. Changing to B, an
        // initial item with an empty code or with B stays on, one with A comes off, and so does
        // anything that is not initial.
        const std::string own = item->mst ? item->mst->chara_cd : "";
        item->equipFlg = item->IsInitEquip() && (own.empty() || own == charaCd);
    }
    const UserAvatarItemList defaults = avatarDataManager->GetDefaultPartnerAvatar(charaCd, false);
    for (const UserAvatarItemPtr& item : defaults)
    {
        // The flag is set on the item that the lookup by code returns, not on the default itself;
        // a default that is not found is skipped.
        if (const UserAvatarItemPtr editing = avatarDataManager->GetAvatarByAvatarItemCode(item->avatarItemCd))
            editing->equipFlg = true;
    }
    co_await RedrawPartner(defaults, true, true);
    // The body is fetched again, because the one read before the redraw may belong to the previous
    // character.
    if (const UserAvatarItemPtr body = avatarDataManager->GetEquipPartnerAvatarBody(); body && place)
        std::tie(body->x, body->y, body->z) = std::tuple(place->x, place->y, place->z);
    // Changed after the redraw, so that until then the status still names the old partner.
    status.avatar_chara_cd = charaCd;
    for (const Ref<AvatarThumbnailController>& cell : itemList)
        cell->SwitchCheckMark(cell->CharaCd() == charaCd);
    UpdateFinishButton();
    commonUIManager->InputOK();
}

Routine PartnerAvatarClothesSceneController::OnClickThumbnail(Ref<AvatarThumbnailController> avatarThumbnail)
{
    return WearOrTakeOff(partnerAvatar, std::move(avatarThumbnail));
}

Routine PartnerAvatarClothesSceneController::ChangeResetAvatar()
{
    commonUIManager->InputNG();
    // Comes before the equipped list is read, which would otherwise still contain the discarded
    // edits.
    avatarDataManager->ResetTempAvatarList();
    avatarDataManager->userStatus->avatar_chara_cd = prevCharaCd;
    const UserAvatarItemList equipped = avatarDataManager->GetEquipPartnerAvatar();
    co_await RedrawPartner(avatarDataManager->GetDefaultPartnerAvatar(prevCharaCd, false), true, true);
    for (const Ref<AvatarThumbnailController>& cell : itemList)
    {
        // Cells stand for characters in SelectPartner and for items in Select, so the mark follows
        // the character code in one case and the worn userItemId in the other.
        if (currentStatus == Status::SelectPartner)
            cell->SwitchCheckMark(cell->CharaCd() == avatarDataManager->userAvatarCharaCd);
        else if (currentStatus == Status::Select && cell->UserAvatarItem())
            cell->SwitchCheckMark(std::ranges::any_of(equipped, [&](const UserAvatarItemPtr& item) {
                return item->userItemId == cell->UserAvatarItem()->userItemId && item->equipFlg;
            }));
    }
    UpdateFinishButton();
    commonUIManager->InputOK();
}

Routine PartnerAvatarClothesSceneController::ChangeDefaultAvatar()
{
    commonUIManager->InputNG();
    for (const UserAvatarItemPtr& item : avatarDataManager->GetEquipPartnerAvatar())
        item->equipFlg = item->IsInitEquip();
    // The chosen partner stays and just the clothes go back. The last false leaves out the worn
    // items, so the defaults alone are drawn.
    co_await RedrawPartner(
        avatarDataManager->GetDefaultPartnerAvatar(avatarDataManager->userStatus->avatar_chara_cd, true), false, false);
    // The partner list needs no update, as the character is the same as before.
    if (currentStatus == Status::Select)
    {
        for (const Ref<AvatarThumbnailController>& cell : itemList)
            cell->SwitchCheckMark(cell->UserAvatarItem() && cell->UserAvatarItem()->IsInitEquip());
    }
    UpdateFinishButton();
    commonUIManager->InputOK();
}

Routine PartnerAvatarClothesSceneController::FinishChangeAvatar()
{
    commonUIManager->InputNG();
    co_await OnSaveAvatar();
    if (!IsSaveSucceeded())
        co_return AbandonFinish();
    const std::string charaCd = avatarDataManager->SelectedCharaCode();
    // Compares with the partner at the start of the visit: from A to B the voice is the one for a
    // changed partner, while A with new clothes, or A again after trying B, gets the one for a
    // changed outfit.
    const bool isCharaChanged = charaCd != prevCharaCd;
    co_await ShowFinishPanel(partnerAvatar, charaCd,
                             isCharaChanged ? HardCodeVoiceKind::Avatar_PartnerAvatar_Changed
                                            : HardCodeVoiceKind::Avatar_PartnerAvatar_OutfitChanged);
}

// Dresses the partner in the first outfit of charaCd and calls onEndCallback, if there is one, at
// the end. With isProv true the save is skipped. Both the code and the callback are taken by
// value, since they are used after the waits.
Routine PartnerAvatarClothesSceneController::SaveFirstPartner(std::string charaCd, Action onEndCallback, bool isProv)
{
    const UserAvatarItemList outfit = avatarDataManager->GetFirstPartnerAvatar(charaCd);
    for (const UserAvatarItemPtr& item : outfit)
    {
        item->equipFlg = true;
        // The pav_01 item alone receives the starting position and angle; the sort follows because
        // its z has just been set.
        if (item->IsCategory(Category::pav_01))
        {
            item->x = AvatarConst::DefaultPartnerPosX;
            item->y = AvatarConst::DefaultPartnerPosY;
            item->z = AvatarConst::DefaultPartnerPosZ;
            item->angle = AvatarConst::DefaultPartnerAngle;
            partnerAvatar->SortAvatarByZ();
        }
    }
    co_await partnerAvatar->InitAvatarStatus(outfit, true);
    // Reads the worn items back from the manager, so the flags set in the loop above must already
    // be in place.
    co_await partnerAvatar->SetAvatarItemAll(avatarDataManager->GetEquipPartnerAvatar());
    avatarDataManager->userStatus->avatar_chara_cd = charaCd;
    if (avatarDrawPanel)
        avatarDrawPanel->SetActive(true);
    if (!isProv)
        co_await OnSaveAvatar();
    if (onEndCallback)
        onEndCallback();
}

}
