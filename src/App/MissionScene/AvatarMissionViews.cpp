/*
 * Runs the parts of the avatar mission screen: the avatar on the stage, the outfit cards, the
 * result panels and the outfit-changed overlay. The avatar is set up by InitializeAvatar and then
 * LoadMyAvatarView; after that PutOnAvatar changes only what is shown, RestoreAvatar brings back
 * the saved outfit, and ChangeAvatar saves and reads the data again. The overlay needs Initialize
 * before Show, because the first blocks input and the second frees it.
 */
#include "App/MissionScene/AvatarMissionViews.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/RawImage.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::MissionScene
{

using Api::UserAvatarItemPtr;

// The player's avatar

Routine AvatarMissionAvatarViewController::InitializeAvatar()
{
    SceneType = Api::AvatarMst::Type::MyAvatar;
    Init({}, false, false);
    co_await avatarResourceLoadManager->LoadResource();
    co_await UpdateUserData();
}

Routine AvatarMissionAvatarViewController::UpdateUserData()
{
    Api::MyAvatarListRequest request;
    co_await request.Request();
    // SetAvatarData does its work inside the condition. When the request fails, the || skips it
    // and the earlier avatar data stays. Callers are not told of a failure.
    if (!request.IsSucceeded() || !SetAvatarData())
        co_return; // The error notice takes over.
}

Routine AvatarMissionAvatarViewController::LoadMyAvatarView()
{
    co_await LoadAvatar();
    // The avatar stands below the outfit's card, clear of the buttons.
    if (myAvatar)
    {
        // Only the height is replaced: a local position of (10, 0, 5) becomes (10, 420, 5).
        const Vec3 position = myAvatar->Owner()->LocalPosition();
        myAvatar->Owner()->SetLocalPosition({position.x, AvatarStandY, position.z});
    }
}

// An item from the temporary list wins over a fresh one, so edits to it show up when it is tried
// on. With no match an item is made from the code alone, so the outfit need not be in that list.
UserAvatarItemPtr AvatarMissionAvatarViewController::EditedOrPreview(const std::string& avatarItemCd) const
{
    for (const UserAvatarItemPtr& item : avatarDataManager->tempUserAvatarItemList)
        if (item->avatarItemCd == avatarItemCd)
            return item;
    return avatarDataManager->CreateUserAvatarItem(avatarItemCd);
}

Routine AvatarMissionAvatarViewController::PutOnAvatar(std::string avatarItemCd)
{
    const UserAvatarItemPtr item = EditedOrPreview(avatarItemCd);
    // Checked before the exchange, so that leaving early never leaves the still copy standing in
    // for the avatar.
    if (!item || !myAvatar)
        co_return;
    // The still copy hides the parts while they load.
    const Ref<Avatar::AvatarViewController> temp = ExchangeToTempAvatar(myAvatar);
    co_await myAvatar->EquipAvatar(item);
    if (temp)
        RestoreToOriginAvatar(myAvatar, temp);
}

Routine AvatarMissionAvatarViewController::RestoreAvatar()
{
    if (!myAvatar)
        co_return;
    // The list has to be cleared as well as the shown avatar, because EditedOrPreview looks there
    // first.
    avatarDataManager->ResetTempAvatarList();
    const Ref<Avatar::AvatarViewController> temp = ExchangeToTempAvatar(myAvatar);
    // Begins from the default avatar and then adds the saved items, so that a tried part does not
    // stay on where the saved outfit has none.
    co_await myAvatar->InitAvatarStatus(avatarDataManager->GetDefaultMyAvatar(false), true);
    co_await myAvatar->SetAvatarItemAll(avatarDataManager->GetEquipMyAvatar());
    if (temp)
        RestoreToOriginAvatar(myAvatar, temp);
}

Routine AvatarMissionAvatarViewController::ChangeAvatar(UserAvatarItemPtr avatar, bool /*isPremium*/)
{
    // Only the item code of the argument is used, and it must not be null; what is worn is the
    // player's own item of that code. If there is none, the avatar stays as it is, and the save
    // and reload still follow.
    if (const UserAvatarItemPtr owned = avatarDataManager->GetAvatarByAvatarItemCode(avatar->avatarItemCd);
        owned && myAvatar)
        co_await myAvatar->EquipAvatar(owned);
    // Saved before the reload, which would otherwise bring back the outfit from before the change.
    co_await OnSaveAvatar();
    co_await UpdateUserData();
}

// An outfit's card

void AvatarItemView::Setup(UserAvatarItemPtr avatar, bool isOwn, bool isWearing)
{
    // Stays false until LoadThumbnail has finished, and a second Setup resets it, so IsReady
    // always speaks of the latest start.
    isReady = false;
    // An item without master data gets default values instead of stopping the setup.
    const Api::AvatarMst::Avatar master = avatar->mst.value_or(Api::AvatarMst::Avatar());
    // The two price texts may be absent; the other texts must be set.
    if (goldCostText)
        goldCostText->SetText(language->Format("NUM_COMMA", master.gold_price));
    if (gemCostText)
        gemCostText->SetText(language->Format("NUM_COMMA", master.point_price));
    charmText->SetText(std::to_string(master.charm_value));
    SetAvatarOwnState(isOwn, isWearing);
    nameText->SetText(master.item_name);
    rarityText->SetText(language->Format(RarityKey, master.rarity));
    StartRoutine(LoadThumbnail(avatar->avatarItemCd));
}

Routine AvatarItemView::LoadThumbnail(std::string avatarItemCd)
{
    // Without this wait, FindPackage could come up empty only because the packages are still
    // loading.
    co_await Until([this] { return packages->IsCompleted(); });
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureAvatar>())
        co_await pictures->LoadThumbnail(thumbnailImage, avatarItemCd);
    // Set even when the package was not found, so that nobody waiting on IsReady waits forever for
    // a picture.
    isReady = true;
}

void AvatarItemView::SetAvatarOwnState(bool isOwn, bool /*isWearing*/)
{
    costFrame->SetActive(!isOwn);
}

void AvatarItemView::Show()
{
    // Only the alpha changes. Unlike a result panel, the card stays active, so hiding it does not
    // switch off its object.
    canvasGroup->SetAlpha(1);
}

void AvatarItemView::Hide()
{
    canvasGroup->SetAlpha(0);
}

// The panels under the cards

void ResultInfo::Show()
{
    // Cleared before the object is activated, or the panel could flash at its former alpha before
    // the fade.
    canvasGroup->SetAlpha(0);
    Owner()->SetActive(true);
    StartRoutine(FadeIn());
}

Routine ResultInfo::FadeIn()
{
    // Alpha is the share of FadeTime passed: after 0.125 of 0.5 seconds it is 0.25. The loop ends
    // before reaching 1, so the last line sets it exactly.
    for (float elapsed = 0; elapsed < FadeTime; elapsed += Time::Delta())
    {
        canvasGroup->SetAlpha(elapsed / FadeTime);
        co_await NextFrame();
    }
    canvasGroup->SetAlpha(1);
}

void ResultInfo::Hide()
{
    canvasGroup->SetAlpha(0);
    Owner()->SetActive(false);
}

Routine PremiumResultInfo::LoadImage(std::string missionCd)
{
    // Looks for the package at once, without the wait that LoadThumbnail has. If it is absent, the
    // picture is left unchanged.
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureMission>())
        co_await pictures->LoadPremiumAvatar(image, missionCd);
}

// The outfit-changed overlay

void FinishChangeAvatarController::Initialize(Ref<Avatar::AvatarViewController> view, TexturePtr partnerTexture,
                                              const std::string& line, Action onVoice, Action onNext, Action onClose)
{
    // Input stays blocked from here until the fade in Show completes, so each Initialize needs a
    // Show after it.
    ui->InputNG();
    avatarView = std::move(view);
    partnerThumbnail->SetTexture(std::move(partnerTexture));
    lineText->SetText(line);
    nextButton->onClick.Set(std::move(onNext));
    closeButton->onClick.Set(std::move(onClose));
    nextButton->Owner()->SetActive(true);
    closeButton->Owner()->SetActive(true);
    // The button gets a copy, as the same action is moved into voiceAction at the end for Show to
    // play. The move must stay last.
    if (voiceButton)
        voiceButton->onClick.Set(onVoice);
    visiblePart->SetActive(false);
    BuildAvatarCopy();
    voiceAction = std::move(onVoice);
}

void FinishChangeAvatarController::BuildAvatarCopy()
{
    avatarPanel->SetActive(true);
    if (!avatarView)
        return;
    // A copy, so the avatar on the stage keeps its place and parent. The copy takes the overlay's
    // layer together with its children.
    const Ref<Avatar::AvatarViewController> copy = Instantiate(avatarView, avatarPanel);
    SceneObject& object = *copy->Owner();
    object.SetActive(true);
    object.SetLayer(Owner()->Layer(), true);
    object.SetLocalPosition({0, 0, 0});
    // The interface's units are the room's, so the copy keeps its size.
    object.SetLocalScale({1, 1, 1});
    // Above the overlay's panel, which lies in the same canvas.
    copy->SetSortingInfo({}, OverlayAvatarOrder);
}

void FinishChangeAvatarController::Show()
{
    Owner()->SetActive(true);
    canvasGroup->SetAlpha(0);
    visiblePart->SetActive(true);
    // A fadeTime of 0 or less falls back to 0.1 seconds, while 0.3 is used as it is.
    Tweens::Fade(canvasGroup, 1, fadeTime > 0 ? fadeTime : 0.1f).OnComplete(Guard(this, [this] { ui->InputOK(); }));
    sound->PlaySe(FinishChangeAvatarSeCd);
    Invoke(voiceAction);
}

void FinishChangeAvatarController::Close(Action action)
{
    // The action runs only when the fade has ended. Nothing here removes the overlay, so that is
    // left to the action.
    Tweens::Fade(canvasGroup, 0, 0.1f).OnComplete(std::move(action));
}

void AvatarMissionChallengeConfirm::SetUp(const std::string& title, const std::string& message)
{
    titleText->SetText(title);
    messageText->SetText(message);
}

}
