/*
 * Loads and runs the bonus list of a story event. Initialize fetches the event and its bonus
 * records, routes the bonuses into pages, makes the overall rows, and then sets up the tabs. After
 * that the selected tab button is the state that decides what is shown: TabSelectExec reads it and
 * switches pages, headers and category bars. Rows for a single partner are made only when that
 * partner is tapped, and are destroyed again before another partner's rows or another category is
 * shown.
 */
#include "App/EventBonusList/ScenarioEventBonusListController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/SlideShow/ImageSlideShowView.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::EventBonusList
{

namespace
{

using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::ScenarioTexturePackage;

constexpr char DefaultBgm[] = "1002";
// The two values of the event's user_ranking_type that TabSelectExec tells apart: normal_only
// shows the overall ranking alone, normal_partner adds the bar that leads to the partner grid.
constexpr char NormalOnly[] = "normal_only";
constexpr char NormalPartner[] = "normal_partner";

// Measures of the partner grid: spacing.x goes between columns and spacing.y between rows.
struct CellSize
{
    Vec2 cell;
    Vec2 spacing;
};

// Used with four columns, so a row is 4 * 176 = 704 wide.
constexpr CellSize NormalCellSize{{176, 312}, {0, 0}};
// Used with three columns and two gaps, so a row is 3 * 229 + 2 * 25 = 737 wide.
constexpr CellSize LargeCellSize{{229, 406}, {25, 20}};

}

// Loading

Routine ScenarioEventBonusListController::Initialize()
{
    // Without an argument, param keeps the value it already has.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    // Input stays off until the fade-in at the end of this routine has finished, so no tab can be
    // tapped before its handler and rows exist.
    ui->InputNG();
    {
        // The unload is started before the event request and awaited after it, so the two overlap
        // instead of adding up.
        const RoutineHandle unload = sceneManager->UnloadScenes();
        co_await events->Request(param.eventCd, param.eventKind);
        co_await unload;
    }
    events->SetupManager();
    // The event's records are read only once its status has come.
    if (!events->IsSucceeded())
        co_return; // The managers' handling has taken over.
    const auto event = events->ScenarioEvent();
    if (!event)
        co_return events->ShowEventEndedError();

    const std::vector<Package> packageList{Package::TextureItem,     Package::TextureAvatar, Package::TextureCard,
                                           Package::VoiceCommon,     Package::TextureChara,  Package::TextureStill,
                                           events->GetEventPackage()};
    // The routine is moved out to be run, while the request half stays here to be asked for its
    // result afterwards.
    auto started =
        events->KindInfo().requests.bonusList({.eventCd = param.eventCd, .eventType = event->EventTypeCd()}, {});
    {
        // The records are fetched while the packages load; both must be finished before the result
        // is checked and any row is made.
        const RoutineHandle request = StartRoutine(std::move(started.routine));
        co_await packageDataManager->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
        packageDataManager->UnloadPackage(packageList, true);
        co_await request;
    }
    if (!started.request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    cellKeys = {.playStory = LocalizeKey::PlayStory, .readLetter = LocalizeKey::ReadLetter};
    ReadRecords(events->GetEventPackage(), param.eventCd, packageList);
    // RouteBonuses and the partner rows read this record, so it has to be stored before either
    // runs.
    eventBonusSpecialitem = api->Get<Common::Api::EventBonusSpecialitem>(events->KindInfo().actions.bonusSpecialitem);
    tabs = ScenarioTabsOf(param.eventKind, event->EventTypeCd());

    // Collects the picture load and the three row builds, which run side by side and are awaited
    // together below.
    std::vector<RoutineHandle> work;
    pickupContent->SetActive(true);
    if (const auto package = packageDataManager->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>())
        work.push_back(StartRoutine(package->LoadPickupTexture(
            Guard(this, [this](std::vector<TexturePtr> textures) { imageSlideShowView->SetTextureList(textures); }),
            param.eventCd)));

    // Every page starts hidden; TabSelectExec later turns on the one that belongs to the selected
    // tab.
    for (const auto& page : {pickupContent, clearBonusContent, rankingBonusContent, partnerRankingBonusContent,
                             lovePBonusContent, partnerLovePBonusContent})
        page->SetActive(false);
    scrollRect->Owner()->SetActive(false);
    hisScrollRect->Owner()->SetActive(false);
    // The row templates are only cloned from, so they must not show up as rows themselves.
    for (const auto& rowTemplate : {clearBonusCellBase, rankingBonusCellBase, partnerRankingBonusCellBase,
                                    lovePBonusCellBase, partnerLovePBonusCellBase})
        rowTemplate->Owner()->SetActive(false);
    hisContent->SetActive(false);
    characterCellContent->SetActive(false);

    // Has to come before the row builds, which take their rows from pages. They get copies, so
    // pages stays complete.
    RouteBonuses();
    // These rows are not kept for destruction: they live as long as their pages, and only partner
    // rows are replaced.
    work.push_back(StartRoutine(MakeRowsTogether(rankingBonusCellBase, rankingBonusContent, pages.ranking, false)));
    work.push_back(StartRoutine(MakeRowsTogether(lovePBonusCellBase, lovePBonusContent, pages.lovePoint, false)));
    work.push_back(StartRoutine(MakeRowsTogether(clearBonusCellBase, clearBonusContent, pages.clear, false)));
    for (const RoutineHandle& handle : work)
        co_await handle;

    // The partner grid is built once here, and choosing a partner later only switches it on and
    // off.
    if (IsPartnerEvent())
        co_await SetupHisContent();
    // SetupTabs assigns the tab buttons and selects the pickup tab; TabSelectExec depends on both
    // to show the first page.
    SetupTabs();
    TabSelectExec();

    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::SceneTitle),
                          {.backButtonCb = Bind(this, &ScenarioEventBonusListController::OnBackButton)});
    ui->ShowHeaderFooter();
    footer->SetUp(FooterTab::None);
    Resolve<VestraAppManager>().SetBackKeyEvent(Bind(this, &ScenarioEventBonusListController::OnBackButton));
    events->PlaySceneBgm(Common::Api::EventBgm::SceneCd::BonusList, DefaultBgm);
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    DestroyInstantiate();
}

// With no event the answer is false, so callers fall to the branch for events without partners.
bool ScenarioEventBonusListController::IsPartnerEvent() const
{
    const auto event = events->ScenarioEvent();
    return event && event->EventTypeCd() == ScenarioEventType::Partner;
}

// An event absent from the masters is routed as an empty bonus list. The event's type is read
// without a check, so Initialize must have found the event first.
void ScenarioEventBonusListController::RouteBonuses()
{
    const auto* event = events->EventMst()->GetScenarioEventByEventCd(param.eventCd);
    const std::vector<ScenarioBonus> none;
    pages = RouteScenarioBonuses(event ? event->bonus_list : none, events->ScenarioEvent()->EventTypeCd(),
                                 {eventBonusSpecialitem, events->IsEventEntry()});
}

// Creates the cells in row order and starts filling each at once, then waits until all are filled.
// The rows are taken by value because the routine may outlive the caller's expression. With
// keepsClones the cells are recorded, so that DestroyInstantiate can remove them.
Routine ScenarioEventBonusListController::MakeRowsTogether(Ref<EventBonusListRootCell> rowTemplate,
                                                           Ref<SceneObject> page, std::vector<BonusRow> rows,
                                                           bool keepsClones)
{
    std::vector<RoutineHandle> fills;
    for (BonusRow& row : rows)
    {
        const auto cell = CreateRow(rowTemplate, page, row);
        if (keepsClones)
            bonusCellCloneList.push_back(cell->Owner());
        // The row is given away here, so CreateRow has to read it first.
        fills.push_back(StartRoutine(FillRow(cell, std::move(row))));
    }
    for (const RoutineHandle& fill : fills)
        co_await fill;
}

// Tabs

void ScenarioEventBonusListController::SetupTabs()
{
    // The layout has three fixed button positions, and the event decides which tab each one
    // carries. With Pickup, LovePoint and None, the left button becomes tabPickupButton, the
    // middle one tabLovePBonusButton, and the right one is hidden.
    const std::pair<ScenarioTab, Ref<CommonButton>> buttons[] = {
        {tabs.left, leftTabButton}, {tabs.middle, middleTabButton}, {tabs.right, rightTabButton}};
    std::vector<Ref<CommonButton>> items;
    for (const auto& [tab, button] : buttons)
    {
        button->Owner()->SetActive(tab != ScenarioTab::None);
        switch (tab)
        {
        case ScenarioTab::Pickup: tabPickupButton = button; break;
        case ScenarioTab::ClearBonus: tabClearBonusButton = button; break;
        case ScenarioTab::Ranking: tabRankingBonusButton = button; break;
        case ScenarioTab::LovePoint: tabLovePBonusButton = button; break;
        // Continues the loop, not just the switch, so a hidden button never joins the toggle
        // group.
        case ScenarioTab::None: continue;
        }
        items.push_back(button);
    }
    tagTypeGroup->Setup(items);
    tagTypeGroup->SetSelect(tabPickupButton);

    const std::tuple<Ref<CommonButton>, void (ScenarioEventBonusListController::*)(), const char*> handlers[] = {
        {tabPickupButton, &ScenarioEventBonusListController::OnClickTabPickupButton, LocalizeKey::TabPickup},
        {tabClearBonusButton, &ScenarioEventBonusListController::OnClickTabClearBonusButton,
         LocalizeKey::TabClearBonus},
        {tabRankingBonusButton, &ScenarioEventBonusListController::OnClickTabRankingBonusButton,
         LocalizeKey::TabRanking},
        {tabLovePBonusButton, &ScenarioEventBonusListController::OnClickTabLovePBonusButton,
         LocalizeKey::TabLovePBonus}};
    for (const auto& [button, handler, key] : handlers)
    {
        // A tab that this event does not have was given no button above.
        if (!button)
            continue;
        button->onClick.Add(this, Bind(this, handler));
        if (const auto text = button->Owner()->GetComponentInChildren<CommonText>())
            text->SetText(language->LocalizeText(key));
    }
    backCharacterCellButton->onClick.Add(this, Bind(this, &ScenarioEventBonusListController::OnBackCharaSelectButton));
    // The order matters: "all" is index 0 of each bar, which SetTabSelect selects when it shows
    // the bar.
    const std::tuple<Ref<CommonUI::ToggleButtonGroup>, Ref<CommonButton>, Ref<CommonButton>> bars[] = {
        {lovePBonusTabCategory, lovePCategoryAllButton, lovePCategoryHisButton},
        {rankingBonusTabCategory, rankingCategoryAllButton, rankingCategoryHisButton}};
    for (const auto& [bar, all, his] : bars)
    {
        bar->Setup(std::vector<Ref<CommonButton>>{all, his});
        // Going back to the overall list drops the partner's rows and shows the selected tab
        // afresh.
        all->onClick.Add(this, Bind(this, &ScenarioEventBonusListController::OnClickDestroyInstantiate));
        his->onClick.Add(this, Bind(this, &ScenarioEventBonusListController::OnClickCategoryHis));
    }

    // Lists the pages that ShowOnly may switch. A page whose tab the event lacks is left out and
    // stays hidden from Initialize.
    tabContentObjectList = {pickupContent};
    if (tabClearBonusButton)
        tabContentObjectList.push_back(clearBonusContent);
    if (tabRankingBonusButton)
        tabContentObjectList.push_back(rankingBonusContent);
    if (tabLovePBonusButton)
    {
        tabContentObjectList.push_back(lovePBonusContent);
        isAllLovePBonus = pages.isAllLovePBonus;
    }
}

// The selection must change first, since TabSelectExec takes the tab from the group and not from
// an argument.
void ScenarioEventBonusListController::SelectTab(const Ref<CommonButton>& button)
{
    tagTypeGroup->SetSelect(button);
    TabSelectExec();
}

// The first check keeps a tab without a button from matching when the group has no selection
// either.
bool ScenarioEventBonusListController::IsSelected(const Ref<CommonButton>& tab) const
{
    return tab && tagTypeGroup->GetSelect() == tab;
}

// Touches only the pages in tabContentObjectList, so a page has to be added there before it can be
// shown this way.
void ScenarioEventBonusListController::ShowOnly(const Ref<SceneObject>& page)
{
    for (const auto& content : tabContentObjectList)
        content->SetActive(content == page);
}

// Shows what belongs to the selected tab. The pickup tab is common to all events; partner events
// handle the love-point tab, other events the clear tab, and the ranking tab is handled only for
// EventKind::ScenarioEvent.
void ScenarioEventBonusListController::TabSelectExec()
{
    buttomUIContent->SetActive(false);
    // The list is activated and laid out before it is scrolled, because a normalized position
    // depends on the content's height; 1 is the top.
    const auto showScrolled = [this] {
        scrollRect->Owner()->SetActive(true);
        Layout::Rebuild(scrollRect->Owner());
        scrollRect->SetVerticalNormalizedPosition(1);
    };
    if (IsSelected(tabPickupButton))
    {
        ShowOnly(pickupContent);
        SetTabSelect(Category::None, nullptr);
        InitHeaderMessageContent(nullptr);
        // The pickup page is shown without the scrolling list.
        scrollRect->Owner()->SetActive(false);
        mainContent->SetActive(true);
    }
    if (IsPartnerEvent())
    {
        if (IsSelected(tabLovePBonusButton))
        {
            InitHeaderMessageContent(nullptr);
            // With overall love-point rewards their list comes first, under a bar that leads to
            // the partners. Without them there is nothing to list yet, so the tab opens straight
            // on the partner grid.
            if (isAllLovePBonus)
            {
                ShowOnly(lovePBonusContent);
                SetTabSelect(Category::All, lovePBonusTabCategory);
                mainContent->SetActive(true);
                showScrolled();
            }
            else
                SetTabSelect(Category::His, nullptr);
        }
    }
    else if (IsSelected(tabClearBonusButton))
    {
        ShowOnly(clearBonusContent);
        InitHeaderMessageContent(clearBonusHeaderMessageRect);
        mainContent->SetActive(true);
        showScrolled();
    }
    if (param.eventKind != EventKind::ScenarioEvent)
        return;
    if (IsSelected(tabRankingBonusButton))
    {
        ShowOnly(rankingBonusContent);
        InitHeaderMessageContent(rankingBonusHeaderMessageRect);
        const std::string& rankingType = events->ScenarioEvent()->user_ranking_type;
        if (rankingType == NormalPartner)
            SetTabSelect(Category::All, rankingBonusTabCategory);
        else if (rankingType == NormalOnly)
        {
            SetTabSelect(Category::None, nullptr);
            characterCellContent->SetActive(false);
        }
        mainContent->SetActive(true);
        showScrolled();
    }
}

// Hides all category parts first, then turns on what the category needs, so nothing of the former
// one is left. The group may be null except for All, which selects and shows it.
void ScenarioEventBonusListController::SetTabSelect(Category category, const Ref<CommonUI::ToggleButtonGroup>& group)
{
    for (const auto& object : {hisContent, buttomUIContent, characterCellContent, lovePBonusTabCategory->Owner(),
                               rankingBonusTabCategory->Owner()})
        object->SetActive(false);
    switch (category)
    {
    case Category::None: break;
    case Category::His:
        SetUpCharaListArea();
        characterCellContent->SetActive(true);
        // The partner grid takes the place of the main content, which callers turn on again when
        // they show a list.
        mainContent->SetActive(false);
        break;
    case Category::All:
        group->SetSelect(0);
        group->Owner()->SetActive(true);
        SetUpCharaListArea();
        break;
    }
}

// Shows the given header message and hides the other two; null hides all three.
void ScenarioEventBonusListController::InitHeaderMessageContent(const Ref<SceneObject>& message)
{
    for (const auto& each :
         {clearBonusHeaderMessageRect, rankingBonusHeaderMessageRect, partnerRankingBonusHeaderMessageRect})
        each->SetActive(each == message);
}

void ScenarioEventBonusListController::SetUpCharaListArea()
{
    characterListArea->SetActive(true);
}

// Leaves the overall list for the partner grid. Rows of a partner chosen earlier are removed,
// while the tab and its bar stay selected.
void ScenarioEventBonusListController::OnClickCategoryHis()
{
    DestroyInstantiate();
    mainContent->SetActive(false);
    buttomUIContent->SetActive(false);
    SetUpCharaListArea();
    characterCellContent->SetActive(true);
}

// The partner grid and pages

Routine ScenarioEventBonusListController::SetupHisContent()
{
    // If this package is not found, the cells are still made and can be tapped, but have no
    // thumbnails.
    const auto charas = packageDataManager->FindPackage<PackageTextureChara>();
    eventCharaCell->Owner()->SetActive(true);
    eventCharaLargeCell->Owner()->SetActive(true);
    // A copy, so the loop below does not depend on the stored response while it waits for
    // thumbnails.
    const auto ranks = api->Get<Common::Api::EventRankingPartnerStatus>().rank_list;
    eventRankingCharaThumbnailList.clear();

    // Up to LargeCellRange partners, that number included, get the large cells in three columns;
    // more get the small ones in four.
    isLargeCell = ranks.size() <= LargeCellRange;
    const auto& cellTemplate = isLargeCell ? eventCharaLargeCell : eventCharaCell;
    const CellSize& size = isLargeCell ? LargeCellSize : NormalCellSize;
    auto& grid = charaListContentRootObject->GetComponent<GridLayoutGroup>()->EditOptions();
    grid.cellSize = size.cell;
    grid.spacing = size.spacing.x;
    grid.rowSpacing = size.spacing.y;
    grid.columns = isLargeCell ? 3 : 4;

    const auto event = events->ScenarioEvent();
    for (const auto& rank : ranks)
    {
        const auto* chara = event->FindEventCharaByEventCharaCd(rank.event_chara_cd);
        if (!chara)
            continue; // A partner that the event does not name.
        const Ref<ScenarioEventBonusListCharaCell> cell = Instantiate(cellTemplate, charaListContentRootObject);
        cell->Owner()->SetActive(true);
        if (charas)
        {
            // The list takes its own reference before the texture is moved on to the cell.
            const auto deliver = Guard(cell, [this, cell](TexturePtr texture) {
                eventRankingCharaThumbnailList.push_back(texture);
                cell->thumbnail->SetTexture(std::move(texture));
            });
            // Each thumbnail is awaited before the next cell is made, so cells appear in the order
            // of the rank list.
            if (isLargeCell)
                co_await charas->LoadCollectLargeThumbnail(deliver, chara->chara_cd);
            else
                co_await charas->LoadCollectThumbnail(deliver, chara->chara_cd);
        }
        const auto* charaRecord = masters.charaMst.GetByCharaCd(chara->chara_cd);
        // A character absent from the masters gets an empty name, and its cell still opens the
        // partner's rows.
        const std::string name = charaRecord ? charaRecord->chara_name : "";
        // The code and name are captured by value, as the tap comes long after this loop's
        // variables are gone.
        cell->thumbnailButton->onClick.Add(this, Guard(this, [this, code = rank.event_chara_cd, name] {
                                               StartRoutine(OnClickCharaCellButton(code, name));
                                           }));
    }
    eventCharaCell->Owner()->SetActive(false);
    eventCharaLargeCell->Owner()->SetActive(false);
}

// Makes and shows the chosen partner's rows for the selected tab, love-point or ranking. The
// strings are taken by value because they are still needed after the waits.
Routine ScenarioEventBonusListController::OnClickCharaCellButton(std::string eventCharaCd, std::string partnerName)
{
    // Until its rows are there, so that another tap cannot pull them away from under their pictures.
    ui->InputNG();
    // The former partner's rows would otherwise stay on the page above the new ones.
    DestroyInstantiate();
    if (IsSelected(tabLovePBonusButton))
    {
        backCharacterCellButtonText->SetText(language->Format(LocalizeKey::ToPartnerLovePBonusButton));
        // These clones are kept, so that the next choice or a change of category can destroy them.
        co_await MakeRowsTogether(partnerLovePBonusCellBase, partnerLovePBonusContent,
                                  ScenarioPartnerLovePointRows(pages.partnerLovePoint, eventCharaCd, partnerName,
                                                               {eventBonusSpecialitem, events->IsEventEntry()}),
                                  true);
        partnerLovePBonusCellBase->Owner()->SetActive(false);
        InitHeaderMessageContent(nullptr);
        // ShowOnly reaches the page only through this list. A later choice adds it again, which
        // merely sets the same state twice.
        tabContentObjectList.push_back(partnerLovePBonusContent);
        ShowOnly(partnerLovePBonusContent);
    }
    if (IsSelected(tabRankingBonusButton))
    {
        partnerRankingBonusHeaderMessage->SetText(
            language->Format(LocalizeKey::PartnerRankingBonusHeaderMessage, partnerName));
        backCharacterCellButtonText->SetText(language->LocalizeText(LocalizeKey::ToPartnerRankingBonusButton));
        co_await MakeRowsTogether(partnerRankingBonusCellBase, partnerRankingBonusContent,
                                  ScenarioPartnerRankingRows(pages.partnerRanking, eventCharaCd), true);
        partnerRankingBonusCellBase->Owner()->SetActive(false);
        InitHeaderMessageContent(partnerRankingBonusHeaderMessageRect);
        tabContentObjectList.push_back(partnerRankingBonusContent);
        ShowOnly(partnerRankingBonusContent);
    }
    // The scroll area has to be active and laid out with the new rows before it is moved to the
    // top.
    hisScrollRect->Owner()->SetActive(true);
    hisContent->SetActive(true);
    buttomUIContent->SetActive(true);
    characterCellContent->SetActive(false);
    mainContent->SetActive(false);
    Layout::Rebuild(hisScrollRect->Owner());
    hisScrollRect->SetVerticalNormalizedPosition(1);
    ui->InputOK();
}

// Returns to the grid without destroying the partner's rows; they are only hidden, and the next
// choice removes them.
void ScenarioEventBonusListController::OnBackCharaSelectButton()
{
    characterCellContent->SetActive(true);
    hisContent->SetActive(false);
    buttomUIContent->SetActive(false);
}

void ScenarioEventBonusListController::OnClickDestroyInstantiate()
{
    DestroyInstantiate();
    TabSelectExec();
}

// Removes the partner rows recorded by MakeRowsTogether and hides their area; the overall rows
// were never recorded and remain. Clones that are already gone are skipped, and clearing the list
// makes a repeated call harmless.
void ScenarioEventBonusListController::DestroyInstantiate()
{
    for (const auto& clone : bonusCellCloneList)
        if (clone)
            Destroy(clone);
    bonusCellCloneList.clear();
    hisContent->SetActive(false);
}

// Serves both the header's button and the back key, so the two behave alike.
void ScenarioEventBonusListController::OnBackButton()
{
    header->DefaultBack();
}

}
