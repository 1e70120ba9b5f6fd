/*
 * Loads the players whom the player has blocked and keeps the rows, the counter and the empty
 * notice in step with one list, cellItemList. Initialize works with input off and opens the scene
 * to taps once the fade-in has ended. An unblock goes from the row's action through the delete
 * modal to RemoveCellList, which drops the entry locally without fetching the list again.
 */
#include "App/Friend/FriendBlacklistSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendBlacklistDeleteModalController.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/Navigation/Friend.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Friend
{

namespace
{
const std::vector<Package> LoadPackageList{Package::TextureCard, Package::TextureTitle};
}

Routine FriendBlacklistSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    co_await packageDataManager->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    Api::FriendBlacklistRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End; // The request's notice takes over.
        co_return;
    }
    // Kept in members because they are needed after this routine ends: the rows point at titleMst,
    // and a card is looked up when it is tapped.
    cardMst = apiRequestManager->Get<Api::CardMst>();
    titleMst = apiRequestManager->Get<Api::TitleMst>();
    auto blacklist = apiRequestManager->Get<Api::BlacklistList>();
    maxBlackUserCount = blacklist.max_black_user_count;
    // The response was taken into a local, so its entries can be moved out instead of copied.
    for (Api::OtherUserStatus& info : blacklist.black_list)
        cellItemList.Add(std::move(info));
    // The rows get a pointer, not a copy, so titleMst has to stay alive as long as they use it.
    rows->titleMst = &titleMst;
    rows->actions = {
        .unblock = Guard(this, [this](const std::string& code) { OnClickBlackListDeleteButton(code); }),
        .leaderCard = Guard(this,
                            [this](const std::string& code) {
                                // Looked up at the time of the tap; a code that is no longer in
                                // the list gives null and nothing opens.
                                if (const FriendEntry* entry = cellItemList.Find(code))
                                    ShowCardSimpleModal(entry->info.leader_card_info);
                            }),
    };
    rows->SetEntries(cellItemList.Shown());

    UpdateCaution();
    UpdateCount();
    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::FriendBlacklist);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle));
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
    // Set last, so the handlers' status check drops a tap that comes during loading or the fade.
    currentStatus = Status::Select;
}

void FriendBlacklistSceneController::OnClickBlackListDeleteButton(const std::string& friendSearchCode)
{
    if (currentStatus != Status::Select)
        return;
    // The code is captured by value, as the callback may run after the caller's string has gone.
    blacklistDeleteModal->ConfShow(friendSearchCode,
                                   Guard(this, [this, friendSearchCode] { RemoveCellList(friendSearchCode); }));
}

void FriendBlacklistSceneController::RemoveCellList(const std::string& friendSearchCode)
{
    // The list changes first because the calls below read it. With three players blocked, removing
    // one sets the count to 2 and keeps the notice hidden; removing the last one shows it.
    cellItemList.Remove(friendSearchCode);
    rows->SetEntries(cellItemList.Shown());
    UpdateCaution();
    UpdateCount();
}

void FriendBlacklistSceneController::UpdateCount()
{
    const int count = static_cast<int>(cellItemList.size());
    blacklistCountText->SetText(FriendConst::CountText(count, maxBlackUserCount));
}

void FriendBlacklistSceneController::UpdateCaution()
{
    cautionObject->SetActive(cellItemList.empty());
}

void FriendBlacklistSceneController::ShowCardSimpleModal(const Api::OtherUserStatus::CardInfo& leader)
{
    if (currentStatus != Status::Select)
        return;
    // A card code that the master doesn't know gives null, and the tap then opens nothing.
    if (const auto* card = cardMst.GetByCardCd(leader.card_cd))
        cardSimpleDetailModal->Show(*card, static_cast<std::int32_t>(leader.parameter), leader.ChangeIllustFlg());
}

}
