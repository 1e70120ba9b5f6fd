/*
 * Shows the player's messages in two tabs and lets the player reply to them or delete them.
 * ReloadMessageList fetches both lists and Fill turns each message into a row, copied from one of
 * two hidden templates. The tab buttons decide which list CurrentList returns, and delete mode,
 * the ticks and the empty notice all work on that list. A deletion runs from the ticks through a
 * confirmation, the request and a closing notice back to ReloadMessageList. Status::Select gates
 * the taps on the tabs, on replying and on the delete buttons.
 */
#include "App/Friend/FriendHistorySceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendMessageModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Navigation/Friend.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Friend
{

using SenderType = Api::FriendMessageList::SenderType;

// A row

void FriendMessageHistoryCellItem::Setup(const MessageInfo& info)
{
    namespace UnixTime = Vestra::Utilities::UnixTime;
    // Copied into the row, because a reply reads it long after the list has been filled.
    messageInfo = info;
    // White with alpha 0, so the picture can't be seen until its texture has arrived.
    avatarImage->SetColor(InactiveColor);
    messageText->SetText(info.message_text);
    sendDateText->SetText(UnixTime::ToShortDateTimeString(UnixTime::FromUnixTime(info.send_date)));
    std::string avatarCode;
    // In a message that the player wrote, `info` names the recipient, so the sender's name and
    // avatar code come from the user's own settings.
    if (info.sender_type == SenderType::My)
    {
        // The received look has no such label. The test lets either look take any message, which
        // the first tab needs, as it uses the received look throughout.
        if (toNickNameText)
            toNickNameText->SetText(languageManager->Format(LocalizeKey::ToName, info.nickname));
        nickNameText->SetText(Vestra::User::UserConfig::GetPlayerName(""));
        avatarCode = Vestra::User::UserConfig::GetFrinendSearchCode("");
    }
    else
    {
        // Replying is offered for friends' messages; other sender types hide the button. The sent
        // look has no button at all.
        if (replyButton)
            replyButton->Owner()->SetActive(info.sender_type == SenderType::Friend);
        nickNameText->SetText(info.nickname);
        avatarCode = info.friend_search_code;
    }
    thumbnailLoader->LoadTexture2DSimple(Common::Const::ThumbnailSmallUrlPath, avatarCode,
                                         Guard(this, [this](TexturePtr texture) {
                                             // On the loader's dummy texture the picture stays
                                             // transparent, and the person glyph stacked behind it
                                             // remains visible.
                                             if (texture == thumbnailLoader->dummyTexture)
                                                 return;
                                             avatarImage->SetTexture(std::move(texture));
                                             // Asks the image and not `texture`, which has just
                                             // been moved from. Without a texture the picture
                                             // stays transparent, where it would otherwise show as
                                             // a plain white square.
                                             if (avatarImage->GetTexture())
                                                 avatarImage->SetColor(ActiveColor);
                                         }));
}

// Loading

Routine FriendHistorySceneController::Initialize()
{
    currentStatus = Status::Initalize;
    // The two bases are templates for Fill, which activates each copy, so they stay hidden
    // themselves.
    sendCellItemBase->Owner()->SetActive(false);
    getCellItemBase->Owner()->SetActive(false);
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    // ReloadMessageList runs its action on success and skips it on failure, so the flag tells the
    // two apart. It is shared so that it lives as long as the lambda that writes it.
    const auto isLoaded = std::make_shared<bool>(false);
    co_await ReloadMessageList([isLoaded] { *isLoaded = true; });
    if (!*isLoaded)
        co_return; // The request's notice takes over.

    tabButtonGroup->Setup(std::vector<CommonUI::ToggleButtonGroup::GroupButtonItem>{{tabMyButton, {myListView}},
                                                                                    {tabAllButton, {allListView}}});
    // Opens the first tab, which is why the notice and the delete button below are set from
    // myCellItemList. It comes before the selection rule, whose condition is still false while the
    // status is Initalize.
    tabButtonGroup->SetSelect(0);
    tabButtonGroup->SetSelectableWhile(Guard(this, [this] { return currentStatus == Status::Select; }));
    cautionObject->SetActive(myCellItemList.empty());
    deleteModeButton->SetInteractable(!myCellItemList.empty());
    // Handlers are added here and not in ReloadMessageList, which runs again after a deletion and
    // would add them a second time.
    deleteModeButton->onClick.Add(Bind(this, &FriendHistorySceneController::OnClickDeleteModeButton));
    tabMyButton->onClick.Add(Bind(this, &FriendHistorySceneController::OnClickTabMyButton));
    tabAllButton->onClick.Add(Bind(this, &FriendHistorySceneController::OnClickTabAllButton));
    deleteOkButton->onClick.Add(Bind(this, &FriendHistorySceneController::OnClickDeleteOkButton));
    deleteCancelButton->onClick.Add(Bind(this, &FriendHistorySceneController::OnClickDeleteCancelButton));
    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::FriendHistory);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle));
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
    // Taps count from here on, once the rows, the handlers and the fade-in are done.
    currentStatus = Status::Select;
}

// Fetches both lists, then rebuilds both tabs and leaves delete mode. The rows on view aren't
// touched until both requests have succeeded, and `action` runs in that case alone.
Routine FriendHistorySceneController::ReloadMessageList(Action action)
{
    using MessageType = Api::FriendMessageListRequest::MessageType;
    Api::FriendMessageListRequest allRequest;
    co_await allRequest.Request(MessageType::All);
    if (!allRequest.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return;
    }
    // Both responses are read back under the same type, so the first is copied out before the
    // second request can replace it.
    const auto all = apiRequestManager->Get<Api::FriendMessageList>();
    Api::FriendMessageListRequest myRequest;
    co_await myRequest.Request(MessageType::My);
    if (!myRequest.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return;
    }
    Fill(allCellItemList, allCellItemParent, all.message_list, true);
    Fill(myCellItemList, myCellItemParent, apiRequestManager->Get<Api::FriendMessageList>().message_list, false);
    // The new rows are copies of templates whose tick is hidden, so the mode button and the delete
    // bar are reset to match them.
    deleteModeButtonSwitch->Select(deleteModeButton->Owner());
    deleteModeObject->SetActive(false);
    Invoke(action);
}

void FriendHistorySceneController::Fill(CellItemList& list, const Ref<SceneObject>& parent,
                                        const std::vector<MessageInfo>& messages, bool isAllTab)
{
    // Old rows are destroyed before new ones are made, so the parent doesn't hold both sets.
    for (const auto& [id, cell] : list)
        if (cell)
            DestroyImmediate(cell->Owner());
    list.clear();
    for (const MessageInfo& info : messages)
    {
        // The sent look needs both conditions. The player's own message gets it on the tab of all
        // messages, while with `isAllTab` false each row takes the received look.
        const bool isSent = isAllTab && info.sender_type == SenderType::My;
        const Ref<FriendMessageHistoryCellItem> cell = Instantiate(isSent ? sendCellItemBase : getCellItemBase, parent);
        cell->Owner()->SetActive(true);
        cell->Setup(info);
        if (cell->replyButton)
            cell->replyButton->onClick.Add(Guard(this, [this, cell] { OnClickReplyButton(cell); }));
        // The tick is flipped by hand, and the delete button has to follow, as it is enabled while
        // at least one row is ticked.
        cell->checkButton->onClick.Add(Guard(this, [this, cell] {
            cell->checkButton->SetIsSelected(!cell->checkButton->IsSelected());
            UpdateDeleteOkButton();
        }));
        // A sent row shows the player's own avatar, so it doesn't lead to a profile.
        if (isSent)
            cell->avatarImageButton->SetInteractable(false);
        else
            cell->avatarImageButton->onClick.Add(
                [code = info.friend_search_code] { Navigation::FriendProfile::ChangeScene(code); });
        // The id is stored beside its row because the delete request is made from ids.
        list.emplace_back(info.user_social_id, cell);
    }
}

// Tabs

FriendHistorySceneController::CellItemList& FriendHistorySceneController::CurrentList()
{
    // Read from the button's state at each call. The tab handlers therefore rely on the group
    // having moved the selection before they run.
    return tabMyButton->IsSelected() ? myCellItemList : allCellItemList;
}

// Changing tabs ends delete mode. The tab left behind keeps its ticks while it is hidden; they are
// cleared when it is shown again, as this then runs for its list.
void FriendHistorySceneController::ShowTab()
{
    cautionObject->SetActive(CurrentList().empty());
    deleteModeButton->SetInteractable(!CurrentList().empty());
    deleteModeButtonSwitch->Select(deleteModeButton->Owner());
    UpdateDeleteModeObject(false);
}

void FriendHistorySceneController::OnClickTabMyButton()
{
    if (currentStatus == Status::Select)
        ShowTab();
}

void FriendHistorySceneController::OnClickTabAllButton()
{
    if (currentStatus == Status::Select)
        ShowTab();
}

// Deleting

void FriendHistorySceneController::OnClickDeleteModeButton()
{
    if (currentStatus != Status::Select)
        return;
    // The switch holds the button now on view. If that isn't the cancel button, the mode is off,
    // so this click turns it on and brings up the cancel button.
    const bool isOn = deleteModeButtonSwitch->GetSelect() != deleteCancelButton->Owner();
    deleteModeButtonSwitch->Select(isOn ? deleteCancelButton->Owner() : deleteModeButton->Owner());
    UpdateDeleteModeObject(isOn);
}

void FriendHistorySceneController::OnClickDeleteCancelButton()
{
    if (currentStatus != Status::Select)
        return;
    deleteModeButtonSwitch->Select(deleteModeButton->Owner());
    UpdateDeleteModeObject(false);
}

// Ticks are cleared in both directions, so delete mode starts with nothing chosen and leaves
// nothing behind. The delete button therefore ends up disabled after this call.
void FriendHistorySceneController::UpdateDeleteModeObject(bool isOn)
{
    deleteModeObject->SetActive(isOn);
    for (const auto& [id, cell] : CurrentList())
    {
        cell->checkButton->Owner()->SetActive(isOn);
        cell->checkButton->SetIsSelected(false);
    }
    UpdateDeleteOkButton();
}

void FriendHistorySceneController::UpdateDeleteOkButton()
{
    // On an empty list any_of gives false, so the button is disabled there too.
    deleteOkButton->SetInteractable(
        std::ranges::any_of(CurrentList(), [](const auto& entry) { return entry.second->checkButton->IsSelected(); }));
}

void FriendHistorySceneController::OnClickDeleteOkButton()
{
    if (currentStatus != Status::Select)
        return;
    textModal->ShowMessageTwoButton(ModalSize::Middle, languageManager->LocalizeText(LocalizeKey::DeleteConfModalTitle),
                                    languageManager->LocalizeText(LocalizeKey::DeleteConfModalMessage),
                                    languageManager->LocalizeText(LocalizeKey::DeleteConfModalOk),
                                    languageManager->LocalizeText(LocalizeKey::DeleteConfModalCancel),
                                    Guard(this, [this] {
                                        // The ids are gathered when the callback runs, not when
                                        // the modal opens. With rows 11, 12 and 13 of which the
                                        // first and last are ticked, `ids` becomes 11 and 13, in
                                        // list order.
                                        std::vector<std::int64_t> ids;
                                        for (const auto& [id, cell] : CurrentList())
                                            if (cell->checkButton->IsSelected())
                                                ids.push_back(id);
                                        StartRoutine(Delete(ids));
                                    }));
}

// Takes `ids` by value so that the coroutine owns them across its co_await; the caller's vector
// goes when its lambda returns.
Routine FriendHistorySceneController::Delete(std::vector<std::int64_t> ids)
{
    commonUIManager->InputNG();
    Api::FriendMessageDeleteRequest request;
    co_await request.Request(ids);
    // A message that had gone already counts as deleted.
    if (request.IsSucceeded() || request.IsRecoverable())
        MessageDeleteEndModalShow();
}

void FriendHistorySceneController::MessageDeleteEndModalShow()
{
    // Delete turned input off for the request; it has to be on again for the player to close this
    // notice.
    commonUIManager->InputOK();
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::DeleteEndModalTitle),
                           languageManager->LocalizeText(LocalizeKey::DeleteEndModalMessage), Guard(this, [this] {
                               // The lists are fetched anew instead of being pruned here, and
                               // input comes back when the reload has succeeded.
                               commonUIManager->InputNG();
                               StartRoutine(ReloadMessageList(Guard(this, [this] { commonUIManager->InputOK(); })));
                           }));
}

// Replying

void FriendHistorySceneController::OnClickReplyButton(Ref<FriendMessageHistoryCellItem> cell)
{
    if (currentStatus != Status::Select)
        return;
    const MessageInfo& info = cell->GetMessageInfo();
    // The avatar is taken from the row as it is at this moment, which may be before its thumbnail
    // has arrived.
    messageModal->Show(info.friend_search_code, info.nickname, cell->avatarImage->GetTexture(), info.introduction);
}

}
