/*
 * Runs a character's room from entry to exit. Entering requests the room, copies the records into
 * members, furnishes the screen and then either greets the player or plays a level-up story first.
 * Collecting a reward and breaking the limit follow one pattern: send a request, read the changed
 * records again, present the result, and rebuild the reward list once its popup has closed. Every
 * story goes through CoPlayStory, and what should follow it is passed along as an action. Input is
 * closed at the start of such a sequence and opened again by the fade-in.
 */
#include "App/Commu/CommuRoomSceneController.h"

#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/CommuRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Minigame.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace App::Commu
{

namespace
{

using namespace Common::ResourceDataRequest;

// One list serves loading, queued unloading and taking packages off that queue before a story, so
// the three always cover the same packages. The voices are in it for the messages.
const std::vector<Package> LoadPackageList{Package::TextureChara, Package::TextureCard,    Package::TextureAvatar,
                                           Package::TextureItem,  Package::TextureStoryBg, Package::VoiceCommu};

}

// Entering

Routine CommuRoomSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();
    charaCd = sceneManager->GetArgumentOrDefault<std::string>();

    // The old scenes unload while the request is under way; both have to be done before the room
    // is built.
    const RoutineHandle unloading = sceneManager->UnloadScenes();
    Api::CommuRoomRequest request;
    co_await request.Request(charaCd);
    co_await unloading;
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    // The order matters from here on. Everything below works on the records read first, the gauge
    // needs the texture that Furnish loads, and the level cap has to be known before a locked
    // reward can be tapped.
    ReadRecords();
    SetLimitbreak();
    co_await Furnish();
    SetGauge();
    messages->SetVoices(VoicesOfLevel());

    // The level-up story ends with its own fade-in and then greets, so only the other branch does
    // both here.
    if (commuStatus.LevelUpDispFlg())
        co_await PlayLevelUp();
    else
    {
        Greet();
        FadeIn();
    }
}

void CommuRoomSceneController::ReadRecords()
{
    masters = CommuRoomMasters::Read(*api);
    // The character's record is copied into a member, which later code reads without going through
    // the master again. Without a match the member stays as it was.
    if (const auto* chara = masters.commu.GetCharaByCharaCd(charaCd))
        commuCharaMst = *chara;
    commuStatus = api->Get<Api::CommuCharaStatus>();
    letterList = api->Get<Api::LetterList>();
    userStatus = api->Get<Api::UserStatus>();
    storyListSpecial = api->Get<Api::StoryListSpecial>();
    itemList = api->Get<Api::ItemList>();
}

Routine CommuRoomSceneController::Furnish()
{
    const auto* portrait = commuCharaMst.GetPortraitByLevel(commuStatus.commu_level);
    if (portrait)
        characterView->ShowCustomCode(charaCd, portrait->chara_image_cd);
    co_await Until([this] { return characterView->IsReady(); });

    co_await packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    // Queued right after loading, so the packages are already marked to go while the room still
    // uses them. LoadPicture and CoPlayStory both have to reckon with that.
    packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    header->SetUpHeaderUI(language->LocalizeText("COMMU_ROOM_TITLE"),
                          {.helpCb = Bind(this, &CommuRoomSceneController::OnHelpButton)});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();

    if (const auto* mental = masters.commu.GetMentalByLevel(commuStatus.commu_level))
        mentalText->SetText(mental->message);

    TexturePtr background;
    // The reward list and the gauge's texture load side by side with the background, and the wait
    // at the end covers both. Nothing is shown before that, so the first listing is complete by
    // the time the player can tap a reward.
    std::vector loads{StartRoutine(ViewBonusList()),
                      StartRoutine(LoadPicture(&textureCommuLevelGaugeName, Package::TextureChara,
                                               PackageTextureChara::GetCommuLevelGaugeNamePath(charaCd)))};
    if (portrait)
        co_await LoadPicture(&background, Package::TextureStoryBg, PackageTextureStoryBg::GetFilePath(portrait->bg_cd));
    bgImage->SetTexture(background);
    co_await WaitForWork([&loads] { return std::ranges::none_of(loads, &RoutineHandle::IsRunning); });
}

void CommuRoomSceneController::SetGauge()
{
    // Called on entry and again after a limit break, when the status holds the new limit break
    // code.
    commuLevelGauge->SetCommuLevelGauge(masters.commu, commuCharaMst, commuStatus, textureCommuLevelGaugeName, charaCd,
                                        commuStatus.commu_chara_limit_break_cd, api->Timestamp());
}

std::vector<Api::VoiceMst::Voice> CommuRoomSceneController::VoicesOfLevel() const
{
    std::vector<Api::VoiceMst::Voice> voices;
    // The level picks the set of voices. Without a set, or with codes the master lacks, the result
    // is shorter or empty, and an empty one hides the balloon.
    if (const auto* pattern = commuCharaMst.GetVoiceByLevel(commuStatus.commu_level))
    {
        for (const auto& entry : pattern->voice_list)
        {
            if (const auto* voice = masters.voice.GetByVoiceCd(entry.voice_cd))
                voices.push_back(*voice);
        }
    }
    return voices;
}

Routine CommuRoomSceneController::PlayLevelUp()
{
    Api::CommuCharaReadRequest request;
    // The story plays only after the server has accepted the request. The Reread mode and Greet as
    // the closing action set this story apart from those of the collection.
    co_await request.Request(charaCd);
    if (request.IsSucceeded())
        co_await CoPlayStory(commuStatus.story_ticket_cd, UIMode::Reread, Bind(this, &CommuRoomSceneController::Greet));
    else
        currentStatus = Status::End;
}

// Also used as the closing action of the level-up story, so it must not assume that it runs during
// Initialize.
void CommuRoomSceneController::Greet()
{
    messages->ChangeNextVoice();
    sound->PlayBgm(BgmSoundCd::CommuRoom);
    StartRoutine(LaunchToasts());
}

Routine CommuRoomSceneController::LaunchToasts()
{
    // The second kind of toast waits until the first launch is over, so the two do not overlap.
    co_await panelChallengeToasts->Launch();
    co_await titleToasts->Launch();
}

void CommuRoomSceneController::FadeIn()
{
    // Input opens in the fade's callback and not here, so taps stay blocked while the screen is
    // still fading.
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

// The pointer must stay valid until the routine ends, so callers pass a member or a local of a
// routine that waits for this one. The path comes by value for the same reason.
Routine CommuRoomSceneController::LoadPicture(TexturePtr* texture, Package package, std::string path)
{
    // The room's packages are queued for unloading, so whatever opened over it may have taken them away.
    if (!packages->IsLoadPackage(package))
        co_await packages->LoadPackageCoroutine({package});
    co_await packages->FindPackage(package)->LoadTexture(*texture, std::move(path));
}

void CommuRoomSceneController::OnHelpButton()
{
    // Nothing here moves the status on after a successful entry, so Initalize stands for the whole
    // visit. A failed request sets End, and the button then does nothing.
    if (currentStatus == Status::Initalize)
        webViewModal->ShowSitePage("TUTORIAL_COMMU_URL", "COMMU_LIST_HELP_MODAL_TITLE");
}

void CommuRoomSceneController::OnDestroyed()
{
    messages->Stop();
    if (packages)
        packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);
    if (sound)
        sound->RemoveAllCueSheet();
}

// Rewards

Routine CommuRoomSceneController::ViewBonusList()
{
    // Rows appear one after another as their pictures arrive, so the list stays invisible until it
    // is complete and scrolled into place.
    bonusListCanvasGroup->SetAlpha(0);
    // The loop keeps its place in this list across waits, so commuCharaMst must not be replaced
    // while a listing runs. Only ReadRecords writes to it here, once on entry.
    for (const Api::CommuMst::Bonus& bonus : commuCharaMst.bonus_list)
    {
        if (IsListed(bonus, commuCharaMst, api->Timestamp()))
            co_await AddRewardCell(bonus);
    }
    ScrollToWaitingReward();
    bonusListCanvasGroup->SetAlpha(1);
}

Routine CommuRoomSceneController::AddRewardCell(Api::CommuMst::Bonus bonus)
{
    const auto cell = Instantiate(rewardItemBase, rewardItemParent);
    cell->Owner()->SetName(fmt::format("Reward{}", bonus.level));
    cell->SetActive(true);
    // Noted before the first wait, so that RebuildBonusList can also remove a row whose picture is
    // still loading.
    listCommuRoomRewardCell.push_back(cell);

    const std::optional<CommuReward> reward = FindReward(bonus, masters, charaCd, api->Timestamp());
    if (!reward)
        co_return;
    RewardRow row{.bonus = bonus, .reward = *reward, .type = TypeOf(bonus, commuStatus)};
    // The picture has to be in the row before the row goes into the click action, because the
    // popup and the detail window show it from there.
    co_await LoadPicture(&row.thumbnail, reward->thumbnailPackage, reward->thumbnailPath);
    cell->Setup(row.thumbnail, bonus.level, reward->category, bonus.title_text, row.type,
                Bind(this, &CommuRoomSceneController::OnClickReward, row), reward->isNotRelease);
}

void CommuRoomSceneController::ScrollToWaitingReward()
{
    // The rows were only just added, and the position is worked out from their layout, so that has
    // to be brought up to date first.
    Layout::Rebuild(bonusScrollRect->Owner());
    bonusScrollRect->SetVerticalNormalizedPosition(Vestra::Utilities::ScrollRectUtil::GetScrollNormalizedPosition(
        FirstWaitingIndex(commuCharaMst, commuStatus), static_cast<int>(commuCharaMst.bonus_list.size()),
        *bonusScrollRect, *bonusLayoutGroup, *rewardItemBase->Owner()));
}

void CommuRoomSceneController::RebuildBonusList()
{
    // A listing still under way would go on adding old rows to the list emptied below. The member
    // is emptied before the loop, so no destroyed cell stays in it.
    listing.Stop();
    for (const auto& cell : std::exchange(listCommuRoomRewardCell, {}))
        Destroy(cell->Owner());
    listing = StartRoutine(ViewBonusList());
}

void CommuRoomSceneController::OnClickReward(const RewardRow& row)
{
    using enum CommuRoomRewardCellItem::Type;

    // Closed before the choice, so a second tap cannot send the same request again while the first
    // is under way.
    ui->InputNG();
    switch (row.type)
    {
    case Received: return OpenReceived(row);
    case CannotReceive: return CannotReceiveClickAction(row.bonus.level);
    case CanReceive: StartRoutine(CanReceiveClickAction(row));
    }
}

// Taken by value, since the cell that was tapped may be destroyed before this routine ends.
Routine CommuRoomSceneController::CanReceiveClickAction(RewardRow row)
{
    Api::CommuBonusReceiveRequest request;
    co_await request.Request(row.bonus.bonus_item_cd, charaCd);
    if (!request.IsSucceeded())
        co_return;

    // The badge cached before this request does not know of the reward just collected.
    api->RemoveCache(Api::UserApi::UserCollectionBadge);
    // These three are read again because a reward may add a story or a letter, and because the
    // rebuilt list takes each row's type from the status.
    commuStatus = api->Get<Api::CommuCharaStatus>();
    storyListSpecial = api->Get<Api::StoryListSpecial>();
    letterList = api->Get<Api::LetterList>();

    // A story that is neither HIS nor COMMU has no key, and then the popup gets an empty
    // description.
    const std::string& descriptionKey = row.reward.descriptionKey;
    bonusGetPopup->Show(row.thumbnail, row.reward.name,
                        descriptionKey.empty() ? "" : language->LocalizeText(descriptionKey),
                        language->Format("COMMU_ROOM_BONUS_GET_POPUP_TITLE", row.bonus.level),
                        Bind(this, &CommuRoomSceneController::RebuildBonusList));
}

void CommuRoomSceneController::CannotReceiveClickAction(int level)
{
    // With a cap of 10, a reward for level 12 brings the message about the limit break, while one
    // for level 8 or 10 only names the level to reach.
    const std::string message =
        level > commuMaxLevel ? language->Format("COMMU_ROOM_CANNOT_REQUIRE_LIMITBREAK_MODAL_MESSAGE", level, level)
                              : language->Format("COMMU_ROOM_CANNOT_MODAL_MESSAGE", level);
    textModal->ShowMessageTwoButton(ModalSize::Middle, language->LocalizeText("COMMU_ROOM_CANNOT_MODAL_TITLE"), message,
                                    language->LocalizeText("COMMU_ROOM_CANNOT_MODAL_POSITIVE_BUTTON"),
                                    language->LocalizeText("COMMU_ROOM_CANNOT_MODAL_NEGATIVE_BUTTON"),
                                    [] { Navigation::Minigame::ChangeScene(); });
}

void CommuRoomSceneController::OpenReceived(const RewardRow& row)
{
    using enum CommuReward::Category;

    const std::string& code = row.reward.code;
    switch (row.reward.category)
    {
    case Item:
        // The code was copied from a record of these same masters, so the lookup finds it again.
        // That holds for the other categories too, as long as the masters are not replaced during
        // the visit.
        itemDetailModal->Init(row.thumbnail, *masters.item.GetByItemCd(code), /*itemCount=*/0);
        itemDetailModal->Show();
        break;
    case Avatar:
        itemDetailModal->Init(row.thumbnail, *masters.avatar.GetByAvatarItemCd(code), /*itemCount=*/0);
        itemDetailModal->Show();
        break;
    case Card:
        // The card's story leaves the room active, which must not talk over it.
        cardDetailPopup->SetupToShow(code, {.onStartOfPlayStory = Bind(messages, &CommuRoomMessages::Stop),
                                            .onEndOfPlayStory = Guard(this, [this] { ui->ShowHeaderFooter(); })});
        break;
    case Letter: StartRoutine(OpenLetter(*masters.letter.GetByLetterCd(code))); break;
    case PovStory:
    case CommuStory:
        // The release was judged when the row was made, so a story released since then opens only
        // after the list is built anew.
        if (row.reward.isNotRelease)
            ShowNotReleased();
        else
            PlayStory(*masters.storySpecial.GetBySpecialStoryCd(code));
        break;
    }
}

void CommuRoomSceneController::ShowNotReleased()
{
    const auto* chara = masters.chara.GetByCharaCd(charaCd);
    // If the master lacks the character, the message goes out with an empty name.
    textModal->ShowMessage(ModalSize::Middle, language->LocalizeText("COMMU_ROOM_NOT_RELEASE_MODAL_TITLE"),
                           language->Format("COMMU_ROOM_NOT_RELEASE_MODAL_MESSAGE", chara ? chara->chara_name : ""), {},
                           {.isFit = true});
}

Routine CommuRoomSceneController::OpenLetter(Api::LetterMst::Letter letter)
{
    // A letter that the server does not list can still be read, undated.
    const auto* entry = letterList.GetLetterByLetterCd(letter.cd);
    // Worked out before the request, because assigning the new letter list below invalidates the
    // pointer to the entry.
    const std::string date = entry ? LetterDetail::DateText(entry->receipt_date) : "";
    // Only the first reading is reported to the server. If that fails the letter does not open,
    // and it stays unread in the list held here.
    if (entry && !entry->ReadFlg())
    {
        Api::LetterReadRequest request;
        co_await request.Request(entry->user_letter_id);
        if (!request.IsSucceeded())
            co_return;
        letterList = api->Get<Api::LetterList>();
    }
    letterPopup->Show({.title = letter.title,
                       .date = date,
                       .userName = userStatus.nickname,
                       .message = letter.text,
                       .charaCd = letter.chara_cd});
}

// Stories

void CommuRoomSceneController::PlayStory(const Api::StorySpecialMst::SpecialStory& story)
{
    // The server's list decides whether the story can be played. A story missing from it leads to
    // the dialog on how to get it.
    const bool isOwned = std::ranges::count(storyListSpecial.story_list, story.special_story_cd,
                                            &Api::StoryListSpecial::SpecialInfo::special_story_cd) > 0;
    if (isOwned)
        StartRoutine(CoPlayStory(story.ticket_cd, UIMode::Collection, Guard(this, [this] { sound->RestoreBgm(); })));
    else
        howToGetDialog->Show(story.how_to_get, charaCd, userStatus);
}

Routine CommuRoomSceneController::CoPlayStory(std::string ticketCd, UIMode uiMode, Action endAction)
{
    // The screen is dark before the player is made, so the change is not seen. OnStoryEnded brings
    // the picture back.
    co_await ui->FadeOutAndWait();
    // Or the player's own loading would unload them.
    packages->RemoveUnloadPackageQueue(LoadPackageList);

    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    player->SetUIMode(uiMode);
    // This routine is over once the story has begun, not when it ends. Whatever has to wait for
    // the end belongs in the action.
    player->Play(std::move(ticketCd), Owner(), Bind(this, &CommuRoomSceneController::OnStoryEnded, endAction));
}

void CommuRoomSceneController::OnStoryEnded(const Action& endAction)
{
    // The common end of every story: the fade-in also opens the input that was closed on the way
    // here, and the caller's own action comes last.
    FadeIn();
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false});
    Invoke(endAction);
}

// The limit break

void CommuRoomSceneController::SetLimitbreak()
{
    // Kept in a member because the message for a locked reward and the completion popup both read
    // it. It has to be worked out again whenever the status gets a new limit break code.
    commuMaxLevel = masters.commu.GetMaxLevel(charaCd, commuStatus.commu_chara_limit_break_cd, api->Timestamp());
    Log::Info("maxLevel:{}", commuMaxLevel);

    // At level 10 with a cap of 10 and a price on record the button opens. At level 9, or at the
    // cap without a price, the locked form stays.
    const bool canBreak = commuStatus.commu_level == commuMaxLevel && !LimitbreakPrice().empty();
    limitbreakButton->SetActive(canBreak);
    for (const auto& object : limitbreakDisableObjects)
        object->SetActive(!canBreak);
}

std::vector<Api::CommuMst::RequiredItem> CommuRoomSceneController::LimitbreakPrice() const
{
    const auto* price = commuCharaMst.GetRequiredItemListByLevel(commuStatus.commu_level, api->Timestamp());
    // Having no price and having an empty one look the same to the callers, and both mean that no
    // limit break is on offer.
    return price ? *price : std::vector<Api::CommuMst::RequiredItem>();
}

void CommuRoomSceneController::OnClickCommuLimitbreak()
{
    // The price depends on the time, so it is looked up again at the tap rather than trusted from
    // when the button was set up.
    if (auto price = LimitbreakPrice(); price.empty())
        Log::Info("No limit break follows level {}", commuStatus.commu_level);
    else
        StartRoutine(ConfirmLimitbreak(std::move(price)));
}

Routine CommuRoomSceneController::ConfirmLimitbreak(std::vector<Api::CommuMst::RequiredItem> price)
{
    using RequiredItem = CommuConfirmLimitbreakModalController::RequiredItem;

    std::vector<RequiredItem> rows;
    // The price is the routine's own copy, so these references stay valid while a picture is
    // loading.
    for (const auto& [itemCd, count] : price)
    {
        const auto* item = masters.item.GetByItemCd(itemCd);
        const auto* owned = itemList.GetByItemCd(itemCd);
        // An item the player does not have counts as 0. One that the master lacks still gets its
        // row, without name or picture, so it still counts when the shortage is judged.
        RequiredItem row{.itemCount = owned ? owned->item_count : 0, .itemRequiredCount = count};
        if (item)
        {
            row.itemName = item->item_name;
            co_await LoadPicture(&row.itemThumbnail, Package::TextureItem,
                                 PackageTextureItem::GetThumbnailPath(item->image_filename));
        }
        rows.push_back(std::move(row));
    }

    // One missing item is enough. The same answer goes to the content and to the button, so the
    // two cannot disagree.
    const bool isShort = std::ranges::any_of(rows, &RequiredItem::IsShort);
    confirmLimitbreakModal->SetupBegin();
    confirmLimitbreakModal->SetupViewContent(rows, isShort);
    confirmLimitbreakModal->SetupButton(isShort, Guard(this, [this] { StartRoutine(BreakLimit()); }));
    confirmLimitbreakModal->Show();
}

Routine CommuRoomSceneController::BreakLimit()
{
    // The timer must stop as well as the voice, or the next message would start during the story.
    messages->Stop();
    ui->InputNG();
    Api::CommuCharaLimitbreakRequest request;
    co_await request.Request(charaCd);
    if (!request.IsSucceeded())
        co_return;

    // Read before the story begins, so that the gauge and the cap are worked out from the new
    // status when it ends.
    commuStatus = api->Get<Api::CommuCharaStatus>();
    co_await CoPlayStory(api->Get<Api::CommuCharaLimitbreak>().story_ticket_cd, UIMode::Collection,
                         Bind(this, &CommuRoomSceneController::OnLimitbreakStoryEnded));
}

void CommuRoomSceneController::OnLimitbreakStoryEnded()
{
    sound->RestoreBgm();
    messages->ChangeNextVoice();
    SetGauge();
    // Has to come before the popup, whose text names the new cap from commuMaxLevel. The list is
    // rebuilt after the popup closes, since more rewards may now be listed.
    SetLimitbreak();
    completeLimitbreakPopup->Show(language->Format("COMMU_ROOM_LIMITBREAK_COMPLETE_MODAL_MESSAGE", commuMaxLevel),
                                  Bind(this, &CommuRoomSceneController::RebuildBonusList));
}

}
