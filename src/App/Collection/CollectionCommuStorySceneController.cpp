/*
 * Runs the scene of saved stories for one character or the common entry. Initialize loads the data
 * and makes one cell for each story on offer, and FiltterExec then shows or hides those cells
 * without making new ones. An owned story's button plays it: the screen fades out, the player
 * runs, and OnStoryEnded fades back in and reports the reading. A story not owned leads instead to
 * a dialog that offers a way to earn it.
 */
#include "App/Collection/CollectionCommuStorySceneController.h"

#include "App/Collection/CollectionCharacter.h"
#include "App/Collection/SavedStoryRules.h"
#include "App/Collection/SubStoryModalController.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Api/Response/UserBadge.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Collection.h"
#include "App/Navigation/Commu.h"
#include "App/Navigation/Minigame.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> UsePackageList{Package::TextureChara};
}

Routine CollectionCommuStorySceneController::Initialize()
{
    // The template itself must not appear in the list; AddCell activates each copy.
    mainOtherCellItemBase->Owner()->SetActive(false);
    currentStatus = Status::Initalize;
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    charaCd = sceneManager->GetArgumentOrDefault<Navigation::CollectionCommuStory::SceneParam>().charaCd;
    const bool isCommon = charaCd == Api::CharaMst::CommonCharaCd;
    // Waits for the figure before the requests start, though for the common entry there is none to
    // wait for.
    co_await ShowCollectionCharacter(characterViewController, selectCharaBg, charaCd);

    // The package loads while the story request runs, and both are awaited before the result is
    // looked at.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true}));
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
    Api::CollectionCommuStoryRequest request;
    co_await request.Request(charaCd);
    co_await loading;
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    // Kept beyond this routine, because a tap on a story looks it up here by its code.
    storySpecialMst = api->Get<Api::StorySpecialMst>();
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);
    // The common entry has no figure, so its panel gets a top position of its own.
    mainPanelTransform->SetHeight(isCommon ? commonModeTopPosition : charaModeTopPosition);

    userStoryListSpecial = api->Get<Api::StoryListSpecial>();
    commuCharaStatus = api->Get<Api::CommuCharaStatus>();
    const auto commuMst = api->Get<Api::CommuMst>();
    // The bonuses tell at which level a story is earned. If the character has no record, the list
    // is left as it is, and a tap on a story that it does not name does nothing.
    if (const auto* chara = commuMst.GetCharaByCharaCd(charaCd))
        commuMstCharaBonus = chara->bonus_list;

    // A story gets a cell only if it belongs to this character, is of the COMMU type and is within
    // its period.
    for (const auto& story : storySpecialMst.story_special_list)
        if (story.chara_cd == charaCd && story.type == Api::StorySpecialMst::StoryType::COMMU &&
            SavedStoryRules::IsInPeriod(story, api->Timestamp()))
            AddCell(story);
    mainMaxCount = static_cast<int>(mainCellItemList.size());

    // Reads the new mark from the finished cells, so it has to come after they have been set up.
    const auto firstNew =
        std::ranges::find_if(mainCellItemList, [](const auto& entry) { return entry.second->newIcon->IsActive(); });
    // The cells were just added, and the position below is measured from the laid out list. All
    // cells are still active at this point, so the index and the total fit together: with the
    // third of 8 stories the first new one, they are 2 and 8. -1 stands for no new story.
    Layout::Rebuild(scrollRect->Owner());
    mainScrollNormalizedPosition = Vestra::Utilities::ScrollRectUtil::GetScrollNormalizedPosition(
        firstNew == mainCellItemList.end() ? -1 : static_cast<int>(firstNew - mainCellItemList.begin()), mainMaxCount,
        *scrollRect, *mainCellItemParent->GetComponent<VerticalLayoutGroup>(), *mainOtherCellItemBase->Owner());
    // Applies the position just computed, and sets the chips, the notice and the count for the
    // first time.
    FiltterExec();

    sound->PlayBgm(BgmSoundCd::CollectionCommuStory);
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::SceneTitle));
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    ui->InputOK();
    // Set last, so the handlers ignore taps until the screen has faded in.
    currentStatus = Status::Select;
}

// Adds a story's cell at the end of the list and counts it if the player owns it. The cells keep
// the order of the story master, which the search for the first new story relies on.
void CollectionCommuStorySceneController::AddCell(const Api::StorySpecialMst::SpecialStory& story)
{
    const auto cell = Instantiate(mainOtherCellItemBase, mainCellItemParent);
    cell->Owner()->SetActive(true);
    cell->Owner()->SetName("Story_" + story.special_story_cd);
    const auto& owned = userStoryListSpecial.story_list;
    const auto info =
        std::ranges::find(owned, story.special_story_cd, &Api::StoryListSpecial::SpecialInfo::special_story_cd);
    const bool isOwned = info != owned.end();
    // The record is read only behind isOwned, as `info` is the end iterator for a story not owned;
    // such a story gets no new mark and an opening time of 0.
    SetupStoryCell(*cell, story, isOwned, isOwned && !info->ReadFlg(), isOwned ? info->opened_at : 0);
    // A cell gets just one of the two handlers, chosen here once, so a story that becomes owned
    // later needs its cell made again to be readable.
    if (isOwned)
    {
        cell->readButton->onClick.Add(
            Bind(this, &CollectionCommuStorySceneController::OnClickMainReadButton, story.special_story_cd, cell));
        ++mainCurrentCount;
    }
    else
        cell->howToGetButton->onClick.Add(Bind(this, &CollectionCommuStorySceneController::OnClickMainHowToGetButton,
                                               story.special_story_cd, story.title));
    cell->readButton->Owner()->SetActive(true);
    cell->detailButton->Owner()->SetActive(false);
    mainCellItemList.emplace_back(story.special_story_cd, cell);
}

void CollectionCommuStorySceneController::OnClickFilter(bool isAcquiredOnly)
{
    if (currentStatus != Status::Select)
        return;
    isAcquiredFilter = isAcquiredOnly;
    // The stored position was for the other selection, so a change of filter starts at the top.
    mainScrollNormalizedPosition = 1;
    FiltterExec();
}

// Brings the whole view in line with isAcquiredFilter and mainScrollNormalizedPosition, so callers
// set these two first.
void CollectionCommuStorySceneController::FiltterExec()
{
    filterAllButton->SetIsSelected(!isAcquiredFilter);
    filterAcquiredButton->SetIsSelected(isAcquiredFilter);
    bool isAnyShown = false;
    for (const auto& [code, cell] : mainCellItemList)
    {
        // Hidden cells stay in the list and are only inactive, which makes switching back cheap
        // and leaves their handlers in place.
        const bool isShown = !isAcquiredFilter || cell->IsInteractable;
        cell->Owner()->SetActive(isShown);
        isAnyShown |= isShown;
    }
    noAcquiredObject->SetActive(!isAnyShown);
    // Hiding cells changes the height of the content, so the layout is rebuilt before the position
    // is applied.
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(mainScrollNormalizedPosition);
    // Both numbers cover all stories, whatever the filter: 3 owned of 8 stays 3 and 8.
    countText->SetText(language->Format("NUM_SEPARATOR", mainCurrentCount, mainMaxCount));
}

void CollectionCommuStorySceneController::OnClickMainReadButton(const std::string& specialStoryCd,
                                                                Ref<MainOtherStoryCellItem> cell)
{
    if (currentStatus != Status::Select)
        return;
    // Input stays off through the fade and the story, until the fade in OnStoryEnded has finished.
    ui->InputNG();
    // The first reading changes the collection's badge, so the cached one is dropped. A story read
    // before changes nothing, and the cache is kept.
    if (cell->newIcon->IsActive())
    {
        cell->newIcon->SetActive(false);
        api->RemoveCache(Api::UserApi::UserCollectionBadge);
    }
    // Copied into a member because it is needed again after this call has returned: by the fade's
    // callback to start the player and by OnStoryEnded to report the reading.
    if (const auto* story = storySpecialMst.GetBySpecialStoryCd(specialStoryCd))
        readSpecialStory = *story;
    ui->FadeOut(Guard(this, [this] {
        const auto player = Instantiate(commonStoryPlayer);
        player->SetSkipButtonType(SkipButtonType::Skip);
        player->SetUIMode(UIMode::Collection);
        // The player takes two callbacks, and both get the same one, so either way out of the
        // story leads back to this screen.
        const Action onEnd = Bind(this, &CollectionCommuStorySceneController::OnStoryEnded);
        player->Play(readSpecialStory.ticket_cd, Owner(), onEnd, onEnd);
    }));
}

void CollectionCommuStorySceneController::OnStoryEnded()
{
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    ui->ShowHeaderFooter();
    footer->SetActiveBg(false);
    // The report runs as a routine of its own, so the fade in does not wait for the server.
    StartRoutine(FinishReading(readSpecialStory.ticket_cd));
}

Routine CollectionCommuStorySceneController::FinishReading(std::string ticketCd)
{
    Api::StoryReadSpecialRequest request;
    co_await request.Request(ticketCd);
    if (!request.IsSucceeded())
    {
        // After a failed report the status is End, so the cells and the filters no longer respond.
        currentStatus = Status::End;
        co_return;
    }
    // Done only after a successful report, so that the badge is refreshed from data that already
    // includes this reading.
    userBadgeManager->UserBadgeUpdate(api->Get<Api::UserBadge>());
    sound->StopVoice();
    sound->PlayBgm(BgmSoundCd::CollectionCommuStory);
}

void CollectionCommuStorySceneController::OnClickMainHowToGetButton(const std::string& specialStoryCd,
                                                                    const std::string& title)
{
    if (currentStatus != Status::Select)
        return;
    // Finds the bonus that gives this story. Without one there is no level to name in the dialog,
    // so none is opened.
    const auto reward = std::ranges::find(commuMstCharaBonus, specialStoryCd, &Api::CommuMst::Bonus::special_story_cd);
    if (reward == commuMstCharaBonus.end())
        return;
    // The player's own bonus list is searched for the reward's item code. If it is there, the
    // level has been reached but the story is not yet owned, and the dialog leads to the
    // character's room to receive it. Otherwise it names the level and leads to the minigame.
    const bool isReached = std::ranges::any_of(commuCharaStatus.bonus_list, [&](const auto& bonus) {
        return bonus.commu_chara_bonus_cd == reward->bonus_item_cd;
    });
    if (isReached)
        OfferTheWay(LocalizeKey::NotReceiveModalTitle,
                    language->Format(LocalizeKey::NotReceiveModalMessage, reward->level, title),
                    LocalizeKey::NotReceiveModalPositiveButton, LocalizeKey::NotReceiveModalNegativeButton,
                    [code = charaCd] { Navigation::Commu::ChangeToRoomScene(code); });
    else
        OfferTheWay(LocalizeKey::NotLevelModalTitle, language->Format(LocalizeKey::NotLevelModalMessage, reward->level),
                    LocalizeKey::NotLevelModalPositiveButton, LocalizeKey::NotLevelModalNegativeButton,
                    [] { Navigation::Minigame::ChangeScene({.minigameType = Api::MinigameType::Normal}); });
}

// Shared by both dialogs. The title and the buttons come as keys and are localized here, while the
// message comes finished, since the callers have already put the level or the title into it.
void CollectionCommuStorySceneController::OfferTheWay(std::string_view titleKey, std::string message,
                                                      std::string_view positiveKey, std::string_view negativeKey,
                                                      Action go)
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(titleKey));
    textModal->SetupViewContent(ModalSize::Middle, message);
    textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(negativeKey));
    // `go` is captured by value because the tap comes after this method has returned. Input goes
    // off first, so nothing else can be tapped while the dialog closes, and `go` is handed to
    // Close instead of being called here.
    textModal->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(positiveKey), Guard(this, [this, go] {
                                       ui->InputNG();
                                       textModal->Close(go);
                                   }));
    textModal->Show();
}

}
