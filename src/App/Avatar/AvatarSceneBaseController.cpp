/*
 * Builds the avatar screens' shared behaviour: it loads and draws the worn avatars, saves them
 * with photographs, plays voices, leaves the screen and pages through the item lists. Data flows
 * from the last API results through `SetAvatarData` into `avatarDataManager`, which the loading,
 * saving and list routines then read. Loading first places the views, then redraws each body
 * behind a temporary copy, with `hasTempAvatar` letting a single copy stand at a time. The list
 * handlers change the page, category or sort members and then start `ShowThumbnailList`, which
 * rebuilds the cells from them. Subclasses must have `SetAvatarData` succeed before they call
 * `LoadAvatar`.
 */
#include "App/Avatar/AvatarSceneBaseController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/Navigation/Avatar.h"
#include "Engine/Render/RenderLayers.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

#include <algorithm>
#include <map>

namespace App::Avatar
{

namespace
{

namespace AvatarConst = Common::Avatar::AvatarConst;
using Category = Api::AvatarMst::Category;

// Lowers the item's code and leaves the category's name as it is, so a match needs `CategoryName`
// to be in lower case. An item without master data matches no category. The lambda takes `unsigned
// char` because `std::tolower` is undefined for negative values.
bool IsCategoryIgnoringCase(const UserAvatarItem& item, Category category)
{
    std::string code = item.CategoryCd();
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return item.mst && code == Api::AvatarMst::CategoryName(category);
}

/// What a room shows of the worn items, in their order: its one background and each avatar's one body, the last of
/// each, and no more objects than a room places, the first. A list that marks more worn, as a server's may, would
/// otherwise have each of them loaded.
UserAvatarItemList WornInRoom(const UserAvatarItemList& items)
{
    constexpr Category Singles[] = {Category::rav_01, Category::mav_01, Category::pav_01};
    // Keyed by category, so a later worn item of the same single category overwrites the index of
    // an earlier one.
    std::map<Category, std::size_t> lastOf;
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const UserAvatarItem& item = *items[index];
        if (!item.equipFlg)
            continue;
        const auto single =
            std::ranges::find_if(Singles, [&](Category category) { return IsCategoryIgnoringCase(item, category); });
        // Singles do not count towards the placement limit, since they join `kept` only after the
        // loop. Take a worn list of body, furniture, body at indices 0, 1, 2: `lastOf` ends with
        // the body at 2, `kept` holds 1, and the body at 0 is dropped. Worn items that are neither
        // a single nor of the room type, such as clothes, are left out here and reach the views
        // through `SetAvatarItemAll`.
        if (single != std::end(Singles))
            lastOf[*single] = index;
        else if (item.AvatarType() == Api::AvatarMst::Type::RoomAvatar &&
                 std::ssize(kept) < AvatarConst::PlacementNumMax)
            kept.push_back(index);
    }
    for (const auto& [category, index] : lastOf)
        kept.push_back(index);
    // The singles were appended behind the room items, so the indices may be out of list order by
    // now.
    return AvatarViewController::InListOrder(items, std::move(kept));
}

}

// Set-up and data

void AvatarSceneBaseController::Init(ThumbnailAction action, bool isShop, bool isAvatarFavorite)
{
    isAvatarShop = isShop;
    thumbnailButtonAction = std::move(action);
    // This object is the template that `CreateThumbnailList` clones. It stays hidden itself, and
    // each clone is activated on its own.
    if (thumbnailAvatar)
        thumbnailAvatar->Owner()->SetActive(false);
    sortIndex = 0;
    // The two sort branches exclude each other through `isAvatarShop`, and a favourites screen
    // takes neither, so its sort value and button text are left untouched here. The first entry of
    // each table is the default, which matches `sortIndex` 0.
    if (sortModalController && !isAvatarShop && !isAvatarFavorite)
    {
        sortValue = AvatarConst::AvatarSortCategory[0].second;
        SetSortButtonText();
        std::vector<std::string> labels;
        for (const auto& [type, key] : AvatarConst::AvatarSortCategory)
            labels.push_back(languageManager->LocalizeText(key));
        sortModalController->Initialize(labels);
    }
    if (shopSortModalController && isAvatarShop && !isAvatarFavorite)
    {
        sortValue = AvatarConst::AvatarShopSortCategory[0].second;
        sortFilterIndex = 0;
        sortFilterValue = AvatarConst::AvatarShopSortFilterCategory[0].second;
        SetSortButtonText();
    }
    if (finishChangeAvataButton)
        finishChangeAvataButton->onClick.Add(Bind(this, &AvatarSceneBaseController::OnFinishChangeAvatarButton));
    if (captureCamera && avatarCaptureController)
        avatarCaptureController->SetCamera(captureCamera);
}

// Fills the data manager from results already received and sends no request, so the caller's load
// request must have finished. Stop on false: `LoadAllAvatar` dereferences the player's worn body
// without testing it, and relies on the check made here.
bool AvatarSceneBaseController::SetAvatarData()
{
    const auto status = apiRequestManager->Get<Api::UserStatus>();
    avatarDataManager->SetUserStatus(status);
    avatarDataManager->userAvatarCharaCd = status.avatar_chara_cd;
    avatarDataManager->SetAvatarMst(apiRequestManager->Get<Api::AvatarMst>());
    avatarDataManager->SetAvatarList(apiRequestManager->Get<Api::AvatarList>());
    // The player always wears a body, which placing and saving the outfit need: a list without one does not read.
    if (std::ranges::any_of(avatarDataManager->GetEquipMyAvatar(),
                            [](const auto& item) { return item->IsCategory(Api::AvatarMst::Category::mav_01); }))
        return true;
    Log::Error("The avatar list has the player wear no body");
    Vestra::HTTPCommunication::WWWErrorModal::InstallBindings().Show(nullptr);
    return false;
}

// Loading

Routine AvatarSceneBaseController::LoadAvatar(Action onLoadEnd)
{
    if (SceneType == Api::AvatarMst::Type::MyAvatar)
        co_await LoadMyAvatar();
    else if (SceneType == Api::AvatarMst::Type::PartnerAvatar)
        co_await LoadPartnerAvatar();
    else
        co_await LoadAllAvatar();
    // Runs after the chosen routine has ended, so the temporary copy has been removed by then.
    if (onLoadEnd)
        onLoadEnd();
}

// Clones a template under `itemsParent` and activates the clone, so the template itself can stay
// inactive in the layout.
Ref<AvatarViewController> AvatarSceneBaseController::CreateView(const Ref<AvatarViewController>& viewTemplate)
{
    const Ref<AvatarViewController> view = Instantiate(viewTemplate, itemsParent);
    view->Owner()->SetActive(true);
    return view;
}

// Handles the body's id and the background first, then redraws the avatar while a copy covers it.
// The background is awaited inside the loop, so it is in place before the redraw starts.
Routine AvatarSceneBaseController::LoadMyAvatar()
{
    myAvatar = CreateView(myAvatarTemplate);
    for (const UserAvatarItemPtr& item : WornInRoom(avatarDataManager->userAvatarItemList))
    {
        if (IsCategoryIgnoringCase(*item, Category::mav_01))
            myAvatar->SetAvatarId(*item);
        else if (IsCategoryIgnoringCase(*item, Category::rav_01) && bgAvatar)
            co_await bgAvatar->LoadBgAvatarImg(item->avatarItemCd);
    }
    const Ref<AvatarViewController> temp = ExchangeToTempAvatar(myAvatar);
    // The defaults go in before the worn items. In the opposite order the defaults would be
    // applied over the outfit.
    co_await myAvatar->InitAvatarStatus(avatarDataManager->GetDefaultMyAvatar(false), true);
    co_await myAvatar->SetAvatarItemAll(avatarDataManager->GetEquipMyAvatar());
    RestoreToOriginAvatar(myAvatar, temp);
}

// Follows the same steps as `LoadMyAvatar` for the partner. The partner's code selects the default
// outfit and is empty when no user status is set.
Routine AvatarSceneBaseController::LoadPartnerAvatar()
{
    partnerAvatar = CreateView(partnerAvatarTemplate);
    const std::string charaCd = avatarDataManager->userStatus ? avatarDataManager->userStatus->avatar_chara_cd : "";
    for (const UserAvatarItemPtr& item : WornInRoom(avatarDataManager->userAvatarItemList))
    {
        if (item->IsCategory(Category::pav_01))
            partnerAvatar->SetAvatarId(*item);
        else if (IsCategoryIgnoringCase(*item, Category::rav_01) && bgAvatar)
            co_await bgAvatar->LoadBgAvatarImg(item->avatarItemCd);
    }
    const Ref<AvatarViewController> temp = ExchangeToTempAvatar(partnerAvatar);
    co_await partnerAvatar->InitAvatarStatus(avatarDataManager->GetDefaultPartnerAvatar(charaCd, false), true);
    co_await partnerAvatar->SetAvatarItemAll(avatarDataManager->GetEquipPartnerAvatar());
    RestoreToOriginAvatar(partnerAvatar, temp);
}

// Draws the whole room in two phases: background and room items load side by side, then the two
// bodies are dressed one after the other. The loop only gives the bodies their id and coordinates.
Routine AvatarSceneBaseController::LoadAllAvatar()
{
    myAvatar = CreateView(myAvatarTemplate);
    partnerAvatar = CreateView(partnerAvatarTemplate);
    // Each load starts at once and its handle is kept, so the later wait lasts about as long as
    // the slowest load and not the sum of them all.
    std::vector<RoutineHandle> loads;
    for (const UserAvatarItemPtr& item : WornInRoom(avatarDataManager->userAvatarItemList))
    {
        if (IsCategoryIgnoringCase(*item, Category::rav_01))
        {
            if (!bgAvatar)
                continue;
            bgAvatar->SetAvatarId(*item);
            loads.push_back(StartRoutine(bgAvatar->LoadBgAvatarImg(item->avatarItemCd)));
        }
        else if (IsCategoryIgnoringCase(*item, Category::mav_01) || IsCategoryIgnoringCase(*item, Category::pav_01))
        {
            // Bound by reference to the member, so the calls below act on the view that is dressed
            // further down.
            const Ref<AvatarViewController>& body =
                IsCategoryIgnoringCase(*item, Category::mav_01) ? myAvatar : partnerAvatar;
            body->SetAvatarId(*item);
            body->SetAvatarCoordinate(item);
            body->SetMovable(false);
        }
        else if (item->AvatarType() == Api::AvatarMst::Type::RoomAvatar && roomAvatarItemTemplate)
        {
            const Ref<AvatarViewController> view = CreateView(roomAvatarItemTemplate);
            view->SetAvatarId(*item);
            view->SetAvatarCoordinate(item);
            view->SetMovable(false);
            // Keeps the view reachable after this routine, since the local reference ends with the
            // loop step.
            roomAvatarList.push_back(view);
            // Animated items come from an asset bundle and the others from an image. Both routines
            // are started here and awaited after the loop.
            loads.push_back(StartRoutine(item->animationFlg ? view->LoadRoomAvatarAssetBundle(item->avatarItemCd)
                                                            : view->LoadRoomAvatarImg(item->avatarItemCd)));
        }
    }
    // All room items must be finished before the bodies are redrawn. Awaiting a handle that has
    // already ended costs nothing but the step.
    for (const RoutineHandle& load : loads)
        co_await load;

    const Ref<AvatarViewController> myTemp = ExchangeToTempAvatar(myAvatar);
    // Only one copy stands at a time: the partner is redrawn in place.
    const Ref<AvatarViewController> partnerTemp = ExchangeToTempAvatar(partnerAvatar);
    // Both awaits run while the player's copy stands in front, so the half-dressed avatar is not
    // what the player sees.
    co_await myAvatar->InitAvatarStatus(avatarDataManager->GetDefaultMyAvatar(false), true);
    co_await myAvatar->SetAvatarItemAll(avatarDataManager->GetEquipMyAvatar());
    myAvatar->InitAvatarPosition(*avatarDataManager->GetEquipMyAvatarBody());

    // A room may have no partner. The view was created before this was known, so it is hidden and
    // not dressed.
    const UserAvatarItemPtr partnerBody = avatarDataManager->GetEquipPartnerAvatarBody();
    if (!partnerBody)
        partnerAvatar->Owner()->SetActive(false);
    else
    {
        // The user status decides who the partner is. Without it the worn body's master data gives
        // the code, and without that too the code is empty.
        const std::string charaCd = avatarDataManager->userStatus
                                        ? avatarDataManager->userStatus->avatar_chara_cd
                                        : (partnerBody->mst ? partnerBody->mst->chara_cd : "");
        co_await partnerAvatar->InitAvatarStatus(avatarDataManager->GetDefaultPartnerAvatar(charaCd, false), true);
        co_await partnerAvatar->SetAvatarItemAll(avatarDataManager->GetEquipPartnerAvatar());
        partnerAvatar->InitAvatarPosition(*partnerBody);
    }
    RestoreToOriginAvatar(myAvatar, myTemp);
    // `partnerTemp` is empty because the player's copy already stood when it was asked for, so
    // this call returns at once and leaves the partner where it is.
    RestoreToOriginAvatar(partnerAvatar, partnerTemp);
}

// Temporary copies

Ref<AvatarViewController> AvatarSceneBaseController::ExchangeToTempAvatar(const Ref<AvatarViewController>& originAvatar)
{
    // An empty result tells the caller that no copy was made. `RestoreToOriginAvatar` accepts it
    // and does nothing, so callers can pair the two calls without a test.
    if (hasTempAvatar)
        return {};
    hasTempAvatar = true;
    SceneObject& origin = *originAvatar->Owner();
    // The copy is made under the same parent as the origin, so their local positions can be
    // compared and handed back later.
    const Ref<AvatarViewController> temp = Instantiate(originAvatar, origin.Parent());
    temp->Owner()->SetWorldPosition(origin.WorldPosition());
    temp->Owner()->SetLocalScale(origin.LocalScale());
    // The origin moves away along z by `TempLayerZ` while the copy keeps the old place. An origin
    // at z 5 goes to 5 + `TempLayerZ` and returns to 5 on restoring.
    const Vec3 position = origin.LocalPosition();
    origin.SetLocalPosition({position.x, position.y, position.z + AvatarConst::TempLayerZ});
    return temp;
}

void AvatarSceneBaseController::RestoreToOriginAvatar(const Ref<AvatarViewController>& originAvatar,
                                                      const Ref<AvatarViewController>& tempAvatar)
{
    if (!hasTempAvatar || !tempAvatar)
        return;
    // Must come before the copy is destroyed, because the copy alone still holds the place from
    // before the shift. Whatever local position the origin got in the meantime is replaced.
    originAvatar->Owner()->SetLocalPosition(tempAvatar->Owner()->LocalPosition());
    // Holds the object itself, so it can still be detached after `Destroy`. Detaching takes it out
    // of the parent's children right here.
    const Ref<SceneObject> copy = tempAvatar->Owner();
    Destroy(copy);
    copy->SetParent({});
    hasTempAvatar = false;
}

// Saving, voices and leaving

Routine AvatarSceneBaseController::OnSaveAvatar()
{
    // Cleared first, so `IsSaveSucceeded` does not report an earlier save while this one runs. The
    // routine itself returns no value, and callers read that method after awaiting it.
    isSaveSucceeded = false;
    std::string image;
    std::string imageSmall;
    Ref<AvatarViewController> photographed;
    // A partner scene, or a screen without the capture slots, skips the photograph and sends both
    // images as empty strings.
    if ((SceneType == Api::AvatarMst::Type::MyAvatar || SceneType == Api::AvatarMst::Type::RoomAvatar) &&
        avatarCaptureController && capturePanelObject)
    {
        // A clone is photographed, so the avatar on screen keeps its place, layer and expression.
        photographed = Instantiate(myAvatar, capturePanelObject);
        SceneObject& copy = *photographed->Owner();
        copy.SetActive(true);
        copy.SetLocalPosition({0, AvatarConst::CaptureMyAvatarY, AvatarConst::CaptureMyAvatarZ});
        copy.SetLocalRotation({0, 0, 0});
        copy.SetLocalScale({1, 1, 1});
        // Puts the clone on the layer set aside for capturing. The position, rotation and scale
        // above are reset because the clone inherits those of the room.
        copy.SetLayer(RenderLayers::Named(AvatarConst::CaptureLayerName), true);
        // The clone may have been taken in the middle of a blink.
        photographed->OpenEyes();
        if (captureBg)
        {
            // Awaited before the images are made, otherwise the photograph could be taken without
            // its background.
            if (const UserAvatarItemPtr background = avatarDataManager->GetEquipBgAvatar())
                co_await captureBg->LoadBgAvatarImg(background->avatarItemCd);
        }
        image =
            avatarCaptureController->CreateImageBySize(avatarCaptureController->Width, avatarCaptureController->Height);
        // Half of each side, so a quarter of the pixels: 400 x 600 would become 200 x 300.
        imageSmall = avatarCaptureController->CreateImageBySize(avatarCaptureController->Width / 2,
                                                                avatarCaptureController->Height / 2);
    }

    Api::AvatarSaveRequest request;
    const std::string charaCd = avatarDataManager->userStatus ? avatarDataManager->userStatus->avatar_chara_cd : "";
    co_await request.Request(charaCd, image, imageSmall, SceneType, avatarDataManager->GetEquipAvatarList());
    isSaveSucceeded = request.IsSucceeded();
    // A refused outfit was not changed: the error notice takes over.
    if (isSaveSucceeded)
        AdUtility::TrackChangeAvatar();
    // The clone lives until the request has ended and is removed whether or not the server
    // accepted the outfit.
    if (photographed)
        Destroy(photographed->Owner());
}

// Plays the voice where that is allowed and reports through `cb`. Without a voice it only logs, so
// `cb` is not called and the previous `voice` and message stay.
void AvatarSceneBaseController::OnPlayVoice(const std::optional<Api::VoiceMst::Voice>& playVoice,
                                            std::function<void(std::string)> cb)
{
    if (!playVoice)
        return Log::Error("VoiceMst.Voiceが設定されていません");
    voice = playVoice;
    // Copied for the callback, because the member `voice` is replaced by the next call.
    const std::string voiceCd = voice->voice_cd;
    const auto callBack = [cb, voiceCd] {
        if (cb)
            cb(voiceCd);
    };
    const auto* menu = TryResolve<CommonScene::MenuModalController>();
    auto& sound = Resolve<Vestra::Sounds::MiddlewareManager>().Sound();
    // Under the login bonus, and in the web view scene, nothing is played and `cb` is called at
    // once with the voice code, so a caller waiting for it still goes on.
    if (menu && menu->IsLoginBonusConfShow())
        callBack();
    else if (appSceneManager->LoadSceneName() != Common::Const::SceneConst::Name::BasicWebviewScene)
    {
        // With no sound to play, the voice still running is stopped, so it does not speak over the
        // new message.
        if (!sound.IsSoundAvailable(voice->SoundName()))
        {
            systemSoundManager->StopVoice();
            callBack();
        }
        else
            systemSoundManager->PlayVoice(*voice, Guard(this, [cb](const std::string& tag) {
                if (cb)
                    cb(tag);
            }));
    }
    else
        callBack();
    // Set on every path that has a voice, so the text appears even when the sound does not.
    if (voiceMessage)
        voiceMessage->SetText(voice->message_text);
}

// The tag is ignored: the end of any voice clears the flag.
void AvatarSceneBaseController::OnVoicePlayEnd(const std::string& /*voiceTag*/)
{
    isVoicePlaying = false;
}

// Call this after each change to the outfit. `OnClickCancelButton` reads the stored
// `isChangeAvatar` and does not compare the lists again.
void AvatarSceneBaseController::UpdateFinishButton()
{
    isChangeAvatar = avatarDataManager->CheckChangeTempAvatarList();
    if (finishButton)
        finishButton->SetInteractable(isChangeAvatar);
}

void AvatarSceneBaseController::OnClickCancelButton()
{
    // With nothing changed there is nothing to confirm, so the screen is left without a dialog.
    if (!isChangeAvatar)
        return OnClickConfirmChangeAvatarOkButton();
    const bool isRoom = SceneType == Api::AvatarMst::Type::RoomAvatar;
    textModal->SetupBegin(ButtonLayout::TwoN1P1,
                          languageManager->LocalizeText(isRoom ? LocalizeKey::ConfirmChangeRoomModalTitle
                                                               : LocalizeKey::ConfirmChangeAvatarModalTitle));
    textModal->SetupViewContent(ModalSize::Small,
                                languageManager->LocalizeText(isRoom ? LocalizeKey::ConfirmChangeRoomModalMessage
                                                                     : LocalizeKey::ConfirmChangeAvatarModalMessage));
    textModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::Cancel));
    textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::Ok),
                                   Bind(this, &AvatarSceneBaseController::OnClickConfirmChangeAvatarOkButton));
    textModal->Show();
}

// Blocks input before the fade, so a second tap cannot start another departure. The dialog is
// closed and the scene changed only once the fade-out calls back.
void AvatarSceneBaseController::ChangeToTop()
{
    commonUIManager->InputNG();
    commonUIManager->FadeOut(Guard(this, [this] {
        if (textModal->IsShowing())
            textModal->Close();
        Navigation::Avatar::ChangeScene();
    }));
}

void AvatarSceneBaseController::OnClickConfirmChangeAvatarOkButton()
{
    ChangeToTop();
}

void AvatarSceneBaseController::OnFinishChangeAvatarButton()
{
    commonUIManager->InputNG();
    // Drops the latest history entry before the scene changes, which the other two ways of leaving
    // do not do.
    appSceneManager->DeleteLastSceneHistory();
    systemSoundManager->StopVoice();
    isVoicePlaying = false;
    ChangeToTop();
}

void AvatarSceneBaseController::OnTapFinishPanel()
{
    ChangeToTop();
}

// The item lists

void AvatarSceneBaseController::SwitchDispCategoryPanel(bool isShow)
{
    if (categoryPanel)
        categoryPanel->SetActive(isShow);
    if (itemPanel)
        itemPanel->SetActive(!isShow);
}

// Keeping the scroll position also keeps the page. If the list has become shorter since,
// `ShowThumbnailList` clamps the page.
void AvatarSceneBaseController::OnSelectCategory(const std::string& itemCategoryCd, bool isScrollKeep)
{
    if (!isScrollKeep)
        pageBeginIndex = 0;
    currItemCategoryCd = itemCategoryCd;
    if (sortButton)
        sortButton->Owner()->SetActive(true);
    StartRoutine(ShowThumbnailList(itemCategoryCd, nullptr, isScrollKeep));
}

AvatarSceneBaseController::PageState AvatarSceneBaseController::ClampPage(int page, int itemCount)
{
    // Pages count from 0. With 10 items a page, 21 items give 20 / 10 = 2 as the last page, so
    // page 5 becomes 2 and page -1 becomes 0. An empty list has the single page 0, and the `max`
    // keeps the upper bound of `std::clamp` from falling below the lower one.
    const int last = (itemCount - 1) / AvatarConst::ListMaxCountPerPage;
    return {std::clamp(page, 0, std::max(last, 0)), std::max(last, 0)};
}

Routine AvatarSceneBaseController::ShowThumbnailList(std::string itemCategoryCd, UserAvatarItemPtr shopAvatar,
                                                     bool isScrollKeep)
{
    // Input stays off until the last line, so no other tap can start a second rebuild while cells
    // are loading.
    commonUIManager->InputNG();
    for (const Ref<SceneObject>& child : avatarListParent->Children())
    {
        // Detached as well as destroyed, so the old cells are out of the list before the new ones
        // are added.
        Destroy(child);
        child->SetParent({});
    }
    itemList.clear();
    if (!isScrollKeep && itemPanel)
    {
        if (const Ref<ScrollRect> scroll = itemPanel->GetComponentInChildren<ScrollRect>())
        {
            // A normalized position of 1 is the top. Movement is stopped too, or a scroll still
            // gliding would carry the new list away from there.
            scroll->SetVerticalNormalizedPosition(1);
            scroll->StopMovement();
        }
    }
    const auto button = std::ranges::find_if(categoryButtonItemList, [&](const Ref<AvatarCategoryButtonItem>& item) {
        return Api::AvatarMst::CategoryName(item->Category()) == itemCategoryCd;
    });
    if (button != categoryButtonItemList.end() && itemPanelHeaderText)
        itemPanelHeaderText->SetText((*button)->Button()->buttonText ? (*button)->Button()->buttonText->GetText() : "");

    UserAvatarItemList list;
    if (isAvatarShop)
    {
        // The shop lists master data, which the player need not own, so each entry is wrapped as a
        // preview item before sorting and filtering.
        for (const Api::AvatarMst::Avatar& avatar :
             avatarDataManager->GetShopAvatarListByItemCategoryCd(itemCategoryCd))
            list.push_back(UserAvatarItem::Preview(avatar));
        list = UserAvatarItem::SortShopAvatarItem(list, sortIndex, sortFilterIndex);
    }
    else
    {
        list =
            UserAvatarItem::SortAvatarItem(avatarDataManager->GetAvatarListByItemCategoryCd(itemCategoryCd), sortIndex);
        // Collected from the whole category and not from the visible page, so opening a category
        // marks the new items of its other pages as read as well.
        std::vector<std::string> codes;
        for (const UserAvatarItemPtr& item : list)
            codes.push_back(item->avatarItemCd);
        UpdateReadAvatarItemList(codes);
    }

    // The page buttons change the index without checking it. It is corrected here, after sorting
    // and filtering, when the real length is known.
    const PageState pages = ClampPage(pageBeginIndex, static_cast<int>(list.size()));
    pageBeginIndex = pages.page;
    if (textPage)
        textPage->SetText(languageManager->Format(LocalizeKey::PageFormat, pageBeginIndex + 1, pages.last + 1));
    if (itemListPrevButton)
        itemListPrevButton->SetInteractable(pageBeginIndex > 0);
    if (itemListNextButton)
        itemListNextButton->SetInteractable(pageBeginIndex < pages.last);

    co_await CreateThumbnailList(list, pageBeginIndex);
    // Runs after the wait above, so the action meets cells that have finished their set-up.
    if (thumbnailButtonAction)
    {
        for (const Ref<AvatarThumbnailController>& cell : itemList)
            thumbnailButtonAction(cell);
    }
    if (isAvatarShop)
    {
        // Null keeps the earlier choice, so the check mark is still there when the player pages
        // away and back.
        if (shopAvatar)
            selectedShopAvatar = shopAvatar;
        if (selectedShopAvatar)
        {
            // Visits every cell, which also removes the mark from one chosen before.
            for (const Ref<AvatarThumbnailController>& cell : itemList)
                cell->SwitchCheckMark(cell->UserAvatarItem() &&
                                      cell->UserAvatarItem()->avatarItemCd == selectedShopAvatar->avatarItemCd);
        }
    }
    SwitchDispCategoryPanel(false);
    commonUIManager->InputOK();
}

Routine AvatarSceneBaseController::CreateThumbnailList(UserAvatarItemList avatarList, int beginIdx)
{
    // With 10 items a page, page 2 covers indices 20 to 29, and the loop ends sooner when the list
    // does.
    const std::size_t first = static_cast<std::size_t>(beginIdx) * AvatarConst::ListMaxCountPerPage;
    int created = 0;
    // Shared with the cells' callbacks, which may run after this routine's own variables are gone.
    auto finished = std::make_shared<int>(0);
    const std::string partnerCd = avatarDataManager->userStatus ? avatarDataManager->userStatus->avatar_chara_cd : "";
    for (std::size_t index = first; index < avatarList.size() && index < first + AvatarConst::ListMaxCountPerPage;
         ++index)
    {
        const UserAvatarItemPtr item = avatarList[index];
        const Ref<AvatarThumbnailController> cell = Instantiate(thumbnailAvatar, avatarListParent);
        cell->Owner()->SetActive(true);
        cell->Owner()->SetName(item->avatarItemCd);
        // A partner's own clothes are greyed for any other partner.
        cell->InitAvatarThumbnail(item, [cell, item, finished, partnerCd] {
            ++*finished;
            if (item->IsCategory(Category::pav_09) && item->mst->chara_cd != partnerCd && cell)
                cell->GrayOut(item->mst->chara_cd);
        });
        if (isAvatarShop && item->mst)
            cell->ShowShopTag(*item->mst);
        itemList.push_back(cell);
        ++created;
    }
    // An empty page passes at once, since 0 >= 0. Callbacks that ran during the loop are already
    // counted.
    co_await Until([finished, created] { return *finished >= created; });
}

// May step to -1, which `ClampPage` turns back into 0. The list starts from the top again, but the
// page is kept.
void AvatarSceneBaseController::OnClickListPrevButton()
{
    --pageBeginIndex;
    StartRoutine(ShowThumbnailList(currItemCategoryCd, nullptr, false));
}

void AvatarSceneBaseController::OnClickListNextButton()
{
    ++pageBeginIndex;
    StartRoutine(ShowThumbnailList(currItemCategoryCd, nullptr, false));
}

// Opens the dialog that fits the screen. The plain one returns an index, the shop's returns a sort
// and a filter index, and each goes to its own overload of `OnSelectSortCategory`.
void AvatarSceneBaseController::OnClickSortButton()
{
    if (!isAvatarShop && sortModalController)
    {
        sortModalController->Setup(languageManager->LocalizeText(LocalizeKey::SortModalTitle), sortIndex,
                                   Guard(this, [this](int index) { OnSelectSortCategory(index); }));
        sortModalController->Show();
    }
    else if (isAvatarShop && shopSortModalController)
        shopSortModalController->Show(sortIndex, sortFilterIndex, Guard(this, [this](int sIndex, int sRefIndex) {
                                          OnSelectSortCategory(sIndex, sRefIndex);
                                      }));
}

void AvatarSceneBaseController::OnSelectSortCategory(int index)
{
    sortIndex = index;
    sortValue = AvatarConst::KeyOf(AvatarConst::AvatarSortCategory, index);
    SetSortButtonText();
    // A new order puts other items on every page, so the list starts again from the first.
    pageBeginIndex = 0;
    StartRoutine(ShowThumbnailList(currItemCategoryCd, nullptr, false));
}

// The shop's variant, which stores the sort and the filter together before the label and list are
// refreshed, as both use the two values.
void AvatarSceneBaseController::OnSelectSortCategory(int sIndex, int sRefIndex)
{
    sortIndex = sIndex;
    sortValue = AvatarConst::KeyOf(AvatarConst::AvatarShopSortCategory, sIndex);
    sortFilterIndex = sRefIndex;
    sortFilterValue = AvatarConst::KeyOf(AvatarConst::AvatarShopSortFilterCategory, sRefIndex);
    SetSortButtonText();
    pageBeginIndex = 0;
    StartRoutine(ShowThumbnailList(currItemCategoryCd, nullptr, false));
}

// The shop's label names the sort and the filter, the others only the sort. `sortValue` and
// `sortFilterValue` are text keys, so they must be set before this is called.
void AvatarSceneBaseController::SetSortButtonText()
{
    if (!sortButton)
        return;
    sortButton->SetText(isAvatarShop
                            ? languageManager->Format(LocalizeKey::SortButton, languageManager->LocalizeText(sortValue),
                                                      languageManager->LocalizeText(sortFilterValue))
                            : languageManager->LocalizeText(sortValue));
}

// Adds to the read list the codes that the player owns and that are still flagged as new. Codes
// already listed are skipped, so showing a category again adds no duplicates.
void AvatarSceneBaseController::UpdateReadAvatarItemList(const std::vector<std::string>& itemCdList)
{
    auto& read = avatarDataManager->readAvatarItemList;
    for (const std::string& code : itemCdList)
    {
        const auto owned = std::ranges::find(avatarDataManager->userAvatarItemList, code,
                                             [](const UserAvatarItemPtr& item) { return item->avatarItemCd; });
        if (owned != avatarDataManager->userAvatarItemList.end() && (*owned)->newFlg &&
            std::ranges::find(read, code) == read.end())
            read.push_back(code);
    }
}

}
