/*
 * Runs the saved story screen from loading to rereading a story and coming back. Initialize loads
 * the data, builds one cell per story on up to three tabs and hands over to ShowScreen; from then
 * on tab and filter clicks change state and call FiltterExec, which redraws from it. A read click
 * leads through Read to the player, then FinishReadingCoroutine reports the reading and
 * ShowComplete opens the closing screen, whose end arrives in OnClickBack. currentStatus decides
 * which clicks count, and readSpecialStory carries the chosen story across these steps.
 */
#include "App/Collection/CollectionSavedStorySceneController.h"

#include "App/Collection/CollectionCharacter.h"
#include "App/Collection/SavedStoryComplete.h"
#include "App/Collection/SavedStoryPlayerController.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Api/Response/UserBadge.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/Story.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> UsePackageList{Package::TextureChara};
using Type = Api::StorySpecialMst::StoryType;
using Navigation::CollectionSavedStory::SceneParam;
}

// Input is blocked and the screen faded out from the start, and ShowScreen undoes both at the very
// end. If the request fails, the status becomes End and neither is undone, so the half-built
// screen can't be used.
Routine CollectionSavedStorySceneController::Initialize()
{
    currentStatus = Status::Initalize;
    mainOtherCellItemBase->Owner()->SetActive(false);
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    const auto param = sceneManager->GetArgumentOrDefault<SceneParam>();
    charaCd = param.charaCd.empty() ? Api::CharaMst::CommonCharaCd : param.charaCd;
    focusSpecialStoryCd = param.specialStoryCd;
    const bool isCommon = charaCd == Api::CharaMst::CommonCharaCd;
    co_await ShowCollectionCharacter(characterViewController, selectCharaBg, charaCd);

    // The package load is started but not awaited yet, so it runs alongside the request. It has to
    // be awaited before the name tag is looked up in the package below.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true}));
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
    Api::CollectionSavedStoryRequest request;
    co_await request.Request();
    co_await loading;
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    storySpecialMst = api->Get<Api::StorySpecialMst>();
    charaMst = api->Get<Api::CharaMst>();
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);
    mainPanelTransform->SetHeight(isCommon ? commonModeTopPosition : charaModeTopPosition);

    const std::int64_t now = api->Timestamp();
    futureCharaCd = charaMst.GetPairCharaCd(charaCd);
    // The Future tab needs both a pair character and that its stories are released at the current
    // timestamp. Without it the pair's code is not passed on and no Future cells are built.
    hasFutureTab = !futureCharaCd.empty() && charaMst.IsStoryRelease(futureCharaCd, now);
    userStoryListSpecial = api->Get<Api::StoryListSpecial>();
    const auto lists = SavedStoryRules::BuildLists(storySpecialMst, charaCd, hasFutureTab ? futureCharaCd : "", now);
    // userStoryListSpecial must be set by now, because BuildCells works out ownership and unread
    // counts from it. The tab choice below has to come after all the builds, since they add up
    // newCount.
    BuildCells(TabType::Main, lists.main, mainCellItemParent);
    if (hasFutureTab)
        BuildCells(TabType::Future, lists.future, futureCellItemParent);
    BuildCells(TabType::Other, lists.other, otherCellItemParent);
    SortOtherCells();

    selectedTab = SavedStoryRules::ChooseTab(param.tabIndex, hasFutureTab, mainTab.newCount, futureTab.newCount,
                                             otherTab.newCount);
    co_await ShowScreen();
}

void CollectionSavedStorySceneController::BuildCells(TabType tab,
                                                     const std::vector<SavedStoryRules::SpecialStory>& stories,
                                                     const Ref<SceneObject>& parent)
{
    // currentCount and newCount are added to and cells are appended, so this may run just once per
    // tab; a second run would double them.
    Tab& list = TabOf(tab);
    const bool isMainHandler = tab != TabType::Other;
    for (const auto& story : stories)
    {
        const auto cell = Instantiate(mainOtherCellItemBase, parent);
        // The copied template was deactivated in Initialize, so each copy has to be switched on.
        cell->Owner()->SetActive(true);
        cell->Owner()->SetName("Story_" + story.special_story_cd);
        const auto state = SavedStoryRules::StateOf(story, userStoryListSpecial, api->Timestamp());
        SetupStoryCell(*cell, story, state.isOwned, state.unreadCount > 0, state.openedAt);
        // The cell is told just whether something is unread, while the tab adds the full number:
        // an unreadCount of 3 marks one cell but raises newCount by 3.
        list.newCount += state.unreadCount;
        list.currentCount += state.isOwned ? 1 : 0;

        const std::string& code = story.special_story_cd;
        // One action at most is wired per cell. An owned story with sub-stories opens their list,
        // another owned one is read directly, and an unowned one on Main or Future explains how to
        // get it. An unowned one on Other gets no action.
        if (state.isOwned && state.hasSubStories)
            cell->detailButton->onClick.Add(Bind(this,
                                                 isMainHandler
                                                     ? &CollectionSavedStorySceneController::OnClickMainDetailButton
                                                     : &CollectionSavedStorySceneController::OnClickOtherDetailButton,
                                                 code));
        else if (state.isOwned)
            cell->readButton->onClick.Add(Bind(this,
                                               isMainHandler
                                                   ? &CollectionSavedStorySceneController::OnClickMainReadButton
                                                   : &CollectionSavedStorySceneController::OnClickOtherReadButton,
                                               code, cell));
        else if (isMainHandler)
            cell->howToGetButton->onClick.Add(
                Bind(this, &CollectionSavedStorySceneController::OnClickMainHowToGetButton, cell));
        cell->readButton->Owner()->SetActive(!state.hasSubStories);
        cell->detailButton->Owner()->SetActive(state.hasSubStories);
        list.cells.emplace_back(code, cell);
    }
    list.maxCount = static_cast<int>(stories.size());
}

void CollectionSavedStorySceneController::SortOtherCells()
{
    // Sorts by OpenedAt ascending, and the stable sort keeps the build order for equal values: 30,
    // 10, 10 becomes the second, third and first cell. The vector is sorted along with the objects
    // on screen because PositionOfFirstNew counts positions in the vector.
    std::ranges::stable_sort(otherTab.cells, {}, [](const auto& entry) { return entry.second->OpenedAt; });
    for (int index = 0; const auto& [code, cell] : otherTab.cells)
        cell->Owner()->SetSiblingIndex(index++);
}

// Turns the first cell of interest into a scroll position from its index and the number of cells.
// When nothing matches, the index passed on is -1. On Main and Future every cell counts, so the
// result fits the unfiltered list, which is the state in which ShowScreen asks for it.
float CollectionSavedStorySceneController::PositionOfFirstNew(TabType tab) const
{
    const Tab& list = TabOf(tab);
    const auto position = [&](int index, int count, const Ref<SceneObject>& parent) {
        return Vestra::Utilities::ScrollRectUtil::GetScrollNormalizedPosition(
            index, count, *scrollRect, *parent->GetComponent<VerticalLayoutGroup>(), *mainOtherCellItemBase->Owner());
    };
    if (tab != TabType::Other)
    {
        const auto found =
            std::ranges::find_if(list.cells, [](const auto& entry) { return entry.second->newIcon->IsActive(); });
        const int index = found == list.cells.end() ? -1 : static_cast<int>(found - list.cells.begin());
        return position(index, static_cast<int>(list.cells.size()),
                        tab == TabType::Main ? mainCellItemParent : futureCellItemParent);
    }
    // Among the owned cells only, which are all that the tab shows.
    int index = -1;
    int owned = 0;
    for (const auto& [code, cell] : list.cells)
    {
        // Skipped cells must not advance the index. With an owned cell, an unowned one and an
        // owned new one, the third cell gets index 1 of 2 rather than 2 of 3.
        if (!cell->IsInteractable)
            continue;
        // A story code given by the caller of the scene takes precedence: new icons are then
        // ignored, even if that code is not found.
        const bool isFocus = focusSpecialStoryCd ? code == *focusSpecialStoryCd : cell->newIcon->IsActive();
        if (isFocus && index < 0)
            index = owned;
        ++owned;
    }
    return position(index, otherTab.currentCount, otherCellItemParent);
}

Routine CollectionSavedStorySceneController::ShowScreen()
{
    tabFutureButton->Owner()->SetActive(hasFutureTab);
    UpdateTabButtonBadge();
    // Called twice on purpose. The first pass sets the visible cells and rebuilds the layout that
    // the positions are worked out from; the second applies the position found for the selected
    // tab.
    FiltterExec();
    mainTab.scrollNormalizedPosition = PositionOfFirstNew(TabType::Main);
    if (hasFutureTab)
        futureTab.scrollNormalizedPosition = PositionOfFirstNew(TabType::Future);
    otherTab.scrollNormalizedPosition = PositionOfFirstNew(TabType::Other);
    FiltterExec();

    sound->PlayBgm(BgmSoundCd::CollectionSavedStory);
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_STORY_SAVED_TITLE"));
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    ui->InputOK();
    // Set last, because the tab, filter and cell handlers ignore clicks before this state is
    // reached.
    currentStatus = Status::Select;
}

CollectionSavedStorySceneController::Tab& CollectionSavedStorySceneController::TabOf(TabType tab)
{
    return tab == TabType::Main ? mainTab : tab == TabType::Future ? futureTab : otherTab;
}

const CollectionSavedStorySceneController::Tab& CollectionSavedStorySceneController::TabOf(TabType tab) const
{
    return tab == TabType::Main ? mainTab : tab == TabType::Future ? futureTab : otherTab;
}

void CollectionSavedStorySceneController::OnClickTab(TabType tab)
{
    if (currentStatus != Status::Select)
        return;
    // Both other tabs take the current position, as they always have.
    const float position = scrollRect->VerticalNormalizedPosition();
    // The clicked tab keeps its own stored value. Leaving Main at 0.4 for Other stores 0.4 for
    // Main and Future, and Other opens where it was last stored. Clicking the tab that is already
    // open moves it back to its stored value. The position must be read before FiltterExec changes
    // it.
    for (const TabType each : {TabType::Main, TabType::Future, TabType::Other})
        if (each != tab)
            TabOf(each).scrollNormalizedPosition = position;
    selectedTab = tab;
    FiltterExec();
}

void CollectionSavedStorySceneController::OnClickFilter(bool isAcquiredOnly)
{
    if (currentStatus != Status::Select)
        return;
    isAcquiredFilter = isAcquiredOnly;
    // A filter change alters the length of both lists, so old positions no longer fit and go back
    // to the initial value. Other is left alone because the filters are hidden there.
    mainTab.scrollNormalizedPosition = 1;
    futureTab.scrollNormalizedPosition = 1;
    FiltterExec();
}

// Redraws buttons, lists and count from selectedTab and isAcquiredFilter. It changes neither of
// them nor the stored positions, so callers set those first and may call it repeatedly.
void CollectionSavedStorySceneController::FiltterExec()
{
    tabMainButton->SetIsSelected(selectedTab == TabType::Main);
    tabFutureButton->SetIsSelected(selectedTab == TabType::Future);
    tabOtherButton->SetIsSelected(selectedTab == TabType::Other);
    filterGroup->SetActive(selectedTab != TabType::Other);
    filterAllButton->SetIsSelected(!isAcquiredFilter);
    filterAcquiredButton->SetIsSelected(isAcquiredFilter);

    mainCellItemParent->SetActive(selectedTab == TabType::Main);
    futureCellItemParent->SetActive(selectedTab == TabType::Future);
    otherCellItemParent->SetActive(selectedTab == TabType::Other);
    const Tab& tab = TabOf(selectedTab);
    bool isAnyShown = false;
    for (const auto& [code, cell] : tab.cells)
    {
        const bool isShown = SavedStoryRules::IsShown(selectedTab, isAcquiredFilter, cell->IsInteractable);
        cell->Owner()->SetActive(isShown);
        isAnyShown |= isShown;
    }
    noAcquiredObject->SetActive(!isAnyShown);
    // The rebuild has to come between showing the cells and scrolling, because a normalized
    // position depends on the height of the content.
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(tab.scrollNormalizedPosition);
    // The numbers ignore the filter: with 3 of 10 stories owned, Main shows 3 and 10 under either
    // filter. Other shows the owned number alone and so doesn't reveal that more exist.
    countText->SetText(selectedTab == TabType::Other
                           ? std::to_string(tab.currentCount)
                           : language->Format("NUM_SEPARATOR", tab.currentCount, tab.maxCount));
}

void CollectionSavedStorySceneController::UpdateTabButtonBadge()
{
    // Main and Future count marked cells, so a story with several unread sub-stories counts once
    // and the badge follows the icons. Other shows newCount, which Read has to lower itself.
    const auto shownNew = [](const Tab& tab) {
        return static_cast<int>(
            std::ranges::count_if(tab.cells, [](const auto& entry) { return entry.second->newIcon->IsActive(); }));
    };
    tabMainButton->badge->SetText(shownNew(mainTab));
    tabOtherButton->badge->SetText(otherTab.newCount);
    tabFutureButton->badge->SetText(shownNew(futureTab));
}

void CollectionSavedStorySceneController::OnClickMainReadButton(const std::string& specialStoryCd,
                                                                Ref<MainOtherStoryCellItem> cell)
{
    Read(true, specialStoryCd, std::move(cell));
}

void CollectionSavedStorySceneController::OnClickOtherReadButton(const std::string& specialStoryCd,
                                                                 Ref<MainOtherStoryCellItem> cell)
{
    Read(false, specialStoryCd, std::move(cell));
}

// Serves both a cell on a tab (Select) and an entry of the sub-story list (SubSelect). The status
// is deliberately left as it is, because OnClickBack uses it to tell whether the list must be
// reopened. The unread mark is removed at once, before the reading is reported.
void CollectionSavedStorySceneController::Read(bool isMainHandler, const std::string& specialStoryCd,
                                               Ref<MainOtherStoryCellItem> cell)
{
    if (currentStatus != Status::Select && currentStatus != Status::SubSelect)
        return;
    ui->InputNG();
    if (cell->newIcon->IsActive())
    {
        cell->newIcon->SetActive(false);
        if (!isMainHandler && otherTab.newCount > 0)
            --otherTab.newCount;
        UpdateTabButtonBadge();
        // The cached badges no longer match after this reading, so the cache entry is dropped.
        api->RemoveCache(Api::UserApi::UserCollectionBadge);
    }
    const auto* master = storySpecialMst.GetBySpecialStoryCd(specialStoryCd);
    // The fade callback, FinishReadingCoroutine and ShowComplete read this member, so it has to be
    // set before the fade starts. Main and Future prefer the master entry and fall back to the
    // cell's own data when the code isn't found.
    readSpecialStory = isMainHandler && master ? *master : cell->SpecialStoryMst;

    ui->FadeOut(Guard(this, [this] {
        const auto player = Instantiate(playSavedStory);
        player->SetSkipButtonType(SkipButtonType::Skip);
        player->SetUIMode(readSpecialStory.type == Type::ENDING ? UIMode::Movie : UIMode::Collection);
        player->Play(readSpecialStory.ticket_cd, Vestra::User::UserConfig::GetPlayerName(),
                     Ref<CollectionSavedStorySceneController>(this));
    }));
    if (currentStatus == Status::SubSelect)
        MarkSubStoryRead(isMainHandler, specialStoryCd);
}

// Updates the local read flags and clears the parent's new icon once no sub-story of that parent
// is unread. With A read and B unread, finishing A changes nothing on the parent; finishing B
// clears it.
void CollectionSavedStorySceneController::MarkSubStoryRead(bool isMainHandler, const std::string& specialStoryCd)
{
    // The handler given here does nothing, since the SubSelect status and the stored detail story
    // have to survive the reading for OnClickBack.
    subStoryModalController->Close([] {});
    userStoryListSpecial.SetReadFlg(specialStoryCd, 1);
    const auto& list = userStoryListSpecial.story_list;
    const auto info = std::ranges::find(list, specialStoryCd, &Api::StoryListSpecial::SpecialInfo::special_story_cd);
    if (info == list.end())
        return;
    const std::string parent = info->parent_special_story_cd;
    const bool isParentRead = std::ranges::none_of(
        list, [&](const auto& each) { return each.parent_special_story_cd == parent && !each.ReadFlg(); });
    if (!isParentRead)
        return;
    // The handler knows just the group, not the tab, so Main and Future are both searched for the
    // parent.
    for (const TabType tab : isMainHandler ? std::vector{TabType::Main, TabType::Future} : std::vector{TabType::Other})
        for (const auto& [code, cell] : TabOf(tab).cells)
            if (code == parent)
                cell->newIcon->SetActive(false);
    // Other needs no refresh here, because its badge comes from newCount, which Read has already
    // lowered and displayed.
    if (isMainHandler)
        UpdateTabButtonBadge();
}

void CollectionSavedStorySceneController::OnClickMainDetailButton(const std::string& specialStoryCd)
{
    ShowSubStories(true, specialStoryCd);
}

void CollectionSavedStorySceneController::OnClickOtherDetailButton(const std::string& specialStoryCd)
{
    ShowSubStories(false, specialStoryCd);
}

// Opens the sub-story list and remembers its parent in the detail field of its group. An unknown
// code leaves the status untouched. The list gets the same read handlers as the cells, so its
// entries also end up in Read.
void CollectionSavedStorySceneController::ShowSubStories(bool isMainHandler, const std::string& specialStoryCd)
{
    if (currentStatus != Status::Select)
        return;
    const auto* story = storySpecialMst.GetBySpecialStoryCd(specialStoryCd);
    if (!story)
        return;
    currentStatus = Status::SubSelect;
    ui->InputNG();
    (isMainHandler ? mainDetailSpecialStory : otherDetailSpecialStory) = *story;
    const ReadAction readAction =
        Bind(this, isMainHandler ? &CollectionSavedStorySceneController::OnClickMainReadButton
                                 : &CollectionSavedStorySceneController::OnClickOtherReadButton);
    subStoryModalController->Show(story->title, story->special_story_list2, userStoryListSpecial, readAction,
                                  Guard(this, [this] {
                                      // Returning to Select makes the tabs usable again, and
                                      // clearing both fields keeps OnClickBack from finding a
                                      // parent whose list has been closed.
                                      if (currentStatus != Status::SubSelect)
                                          return;
                                      currentStatus = Status::Select;
                                      mainDetailSpecialStory.reset();
                                      otherDetailSpecialStory.reset();
                                  }));
}

void CollectionSavedStorySceneController::OnClickMainHowToGetButton(Ref<MainOtherStoryCellItem> cell)
{
    if (currentStatus != Status::Select)
        return;
    const auto status = api->Get<Api::UserStatus>();
    // True if the user's current character is the one whose tab is open. With A on Main, its pair
    // B on Future and B as the current character, Future offers the story and Main offers a change
    // of partner.
    const bool isStoryButton = (charaCd == status.chara_cd && selectedTab == TabType::Main) ||
                               (futureCharaCd == status.chara_cd && selectedTab == TabType::Future);
    textModal->SetupBegin(ButtonLayout::OneP1, language->LocalizeText("COLLECTION_STORY_SAVED_HOW_TO_GET_MODAL_TITLE"),
                          {.showCloseButton = true});
    textModal->SetupViewContent(ModalSize::Middle, cell->SpecialStoryMst.how_to_get);
    textModal->SetupPositiveButton(
        ButtonPos::Center,
        language->LocalizeText(isStoryButton ? "COLLECTION_STORY_SAVED_HOW_TO_GET_MODAL_STORY"
                                             : "COLLECTION_STORY_SAVED_HOW_TO_GET_MODAL_CHANGE_PARTNER"),
        Bind(this, &CollectionSavedStorySceneController::OnHowToGetAnswered, isStoryButton));
    textModal->Show();
}

void CollectionSavedStorySceneController::OnHowToGetAnswered(bool isStoryButton)
{
    ui->InputNG();
    // The next step waits for the modal to close, because a caution reuses the same textModal. The
    // user status is fetched again here rather than carried over from the click.
    textModal->Close(Guard(this, [this, isStoryButton] {
        const auto status = api->Get<Api::UserStatus>();
        const bool isSuspended = TicketProgression::IsStorySuspended();
        const auto changePartner = [] {
            Navigation::ChangePartner::ChangeScene({.isSpecialBackButton = true, .isStoreReviewShow = false});
        };
        if (isStoryButton)
        {
            // Even the story button leads to the partner change when the initial story is done, no
            // epilogue is unread and nothing is suspended.
            if (!status.InitStoryFlg() || status.IsEpilogUnreadFlg() || isSuspended)
                Navigation::Story::ChangeScene();
            else
                changePartner();
            return;
        }
        const auto caution = [this](std::string_view messageKey) {
            textModal->SetupBegin(ButtonLayout::OneP1, language->LocalizeText("CAUTION_TITLE"));
            textModal->SetupViewContent(ModalSize::Small, language->LocalizeText(messageKey));
            textModal->SetupPositiveButton(ButtonPos::Center, language->LocalizeText("OK"));
            textModal->Show();
        };
        // Either condition blocks the partner change. Suspension is tested first, so its message
        // is shown when both apply.
        if (isSuspended)
            caution("CHARA_CHANGE_HAS_SUSPEND_MESSAGE");
        else if (status.IsEpilogUnreadFlg())
            caution("CHARA_CHANGE_EPILOGUE_UNREAD_MESSAGE");
        else
            changePartner();
    }));
}

// Reports the reading by ticket and moves on only if that succeeds. The badge update relies on the
// data the request has just delivered, so it can't be moved above it.
Routine CollectionSavedStorySceneController::FinishReadingCoroutine()
{
    Api::StoryReadSpecialRequest request;
    co_await request.Request(readSpecialStory.ticket_cd);
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The screen stays covered behind the error notice.
    }
    userBadgeManager->UserBadgeUpdate(api->Get<Api::UserBadge>());
    sound->StopVoice();
    ShowComplete();
}

void CollectionSavedStorySceneController::ShowComplete()
{
    const std::string& type = readSpecialStory.type;
    // The operands are members of the same type, so this binds to the chosen template without
    // copying the Ref. Types not listed here use extraComplete.
    const Ref<SavedStoryCompleteController>& screen = type == Type::PRL      ? prologueComplete
                                                      : type == Type::HIS    ? povComplete
                                                      : type == Type::PRM    ? premiumComplete
                                                      : type == Type::EVT    ? eventComplete
                                                      : type == Type::SPE    ? specialComplete
                                                      : type == Type::ENDING ? endingComplete
                                                                             : extraComplete;
    Instantiate(screen)->Initialize(readSpecialStory, Ref<CollectionSavedStorySceneController>(this));
    ui->InputOK();
    // The scene is switched off last, once the completion screen exists and the input blocked in
    // Read is released.
    Owner()->SetActive(false);
}

// After a story read straight from a tab the status is Select, and showing the header is enough.
// After a sub-story the list it came from is reopened from the stored detail story.
void CollectionSavedStorySceneController::OnClickBack()
{
    ui->ShowHeader();
    if (currentStatus != Status::SubSelect)
        return;
    const bool isMainHandler = mainDetailSpecialStory.has_value();
    const auto& story = isMainHandler ? mainDetailSpecialStory : otherDetailSpecialStory;
    if (!story)
        return;
    // ShowSubStories refuses to run in any status but Select, so the status is put back first; it
    // then sets SubSelect again.
    currentStatus = Status::Select;
    ShowSubStories(isMainHandler, story->special_story_cd);
}

}
