/*
 * Runs the letter scene from loading to reading. Initialize fetches the letters, ListLetters makes
 * one cell for each that qualifies, and Show reveals the screen and opens it to clicks. After
 * that, tabs and filters hide or show the existing cells rather than rebuilding them.
 * currentStatus gates the click handlers, which return at once unless it is Select, and each
 * cell's new icon holds its unread state.
 */
#include "App/Collection/CollectionLetterSceneController.h"

#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace App::Collection
{

namespace
{
// Shared by the load and the unload so that both name the same packages.
const std::vector<Package> UsePackageList{Package::TextureChara};
}

// Run this once per cell, as ListLetters does right after instantiating: onClick.Add adds a
// handler, so a second run would make one click fire twice.
void LetterSelectItem::Setup(const Api::LetterList::LetterInfo& letterInfo, const Api::LetterMst::Letter& letterMaster,
                             Action onRead)
{
    info = letterInfo;
    master = letterMaster;
    titleText->SetText(master.title);
    dateText->SetText(LetterDetail::DateText(info.receipt_date));
    situationText->SetText(master.get_situation);
    newIcon->SetActive(!info.ReadFlg());
    readButton->onClick.Add(std::move(onRead));
}

bool LetterSelectItem::IsNew() const
{
    return newIcon->IsActive();
}

// Input is blocked and the screen faded out first; Show undoes both at the end. The character code
// comes from the scene argument, or is a default string when none was passed.
Routine CollectionLetterSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    const auto charaCd = sceneManager->GetArgumentOrDefault<std::string>();
    characterViewController->Show(charaCd);
    co_await Until([this] { return characterViewController->IsReady(); });
    selectCharaBg->SetCharaCd(charaCd);

    // The load starts before the request is sent, so the two waits overlap. Both are awaited
    // before the result is checked, and the unload is requested before that check too, so the
    // failure path does not skip it.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true}));
    Api::CollectionLetterRequest request;
    co_await request.Request();
    co_await loading;
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    ListLetters(charaCd);
    // Without the package the name tag is skipped and the scene still opens.
    if (const auto package = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);
    co_await Show();
}

void CollectionLetterSceneController::ListLetters(const std::string& charaCd)
{
    nickname = api->Get<Api::UserStatus>().nickname;
    const auto letterMst = api->Get<Api::LetterMst>();
    const auto letterList = api->Get<Api::LetterList>();
    for (const Api::LetterList::LetterInfo& info : letterList.letter_list)
    {
        const Api::LetterMst::Letter* master = letterMst.GetByLetterCd(info.letter_cd);
        // The null test must come first, as the later ones read the master. FindItem drops
        // repeats: if the list holds letters A, B, A, the second A gets no cell and the first
        // one's receipt data stays.
        if (!master || !master->IsActive(api->Timestamp()) || master->chara_cd != charaCd || FindItem(master->cd))
            continue;
        const auto item = Instantiate(selectItemBase, selectItemParent);
        // The handler carries the letter's code, which OnClickReadButton turns back into a cell
        // with FindItem.
        item->Setup(info, *master, Bind(this, &CollectionLetterSceneController::OnClickReadButton, master->cd));
        selectItemList.push_back(item);
    }
    // Both positions need the finished list, so they are computed after the loop.
    mainScrollNormalizedPosition = PositionOfFirstUnread(true);
    otherScrollNormalizedPosition = PositionOfFirstUnread(false);
}

// The index counts only cells of the asked tab. With a read main letter, an event letter and an
// unread main letter, the main tab's index is 1, not 2. With nothing unread the result is 1.
float CollectionLetterSceneController::PositionOfFirstUnread(bool isMain) const
{
    int index = 0;
    for (const auto& item : selectItemList)
    {
        if (item->IsMain() != isMain)
            continue;
        if (item->IsNew())
        {
            return Vestra::Utilities::ScrollRectUtil::GetScrollNormalizedPosition(
                index, static_cast<int>(selectItemList.size()), *scrollRect, *verticalLayoutGroup,
                *selectItemBase->Owner());
        }
        ++index;
    }
    return 1;
}

// Badges, filter and scroll are settled before the fade-in so the list does not jump in view. The
// main position is used because isMainTab starts true. Select is set last, so clicks during the
// fade are ignored.
Routine CollectionLetterSceneController::Show()
{
    RefreshBadges();
    FilterExec();
    ScrollTo(mainScrollNormalizedPosition);

    sound->PlayBgm(BgmSoundCd::CollectionLetter);
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_LETTER_TITLE"));
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();

    co_await ui->FadeInAndWait();
    ui->InputOK();
    currentStatus = Status::Select;
}

// The unread filter carries over from tab to tab, while each tab has its own scroll position.
void CollectionLetterSceneController::OnClickTab(bool isMain)
{
    if (currentStatus != Status::Select)
        return;
    isMainTab = isMain;
    FilterExec();
    // The tab not pressed keeps where the list stands, even when the pressed one was already open.
    ScrollPositionOf(!isMain) = scrollRect->VerticalNormalizedPosition();
    ScrollTo(ScrollPositionOf(isMain));
}

// The filter changes which cells are shown, so the open tab's old position no longer fits and is
// reset to 1. The other tab's stored position is left alone.
void CollectionLetterSceneController::OnClickFilter(bool isUnreadOnly)
{
    if (currentStatus != Status::Select)
        return;
    isUnreadFilter = isUnreadOnly;
    FilterExec();
    ScrollTo(ScrollPositionOf(isMainTab) = 1);
}

void CollectionLetterSceneController::FilterExec()
{
    tabMainButton->SetIsSelected(isMainTab);
    tabOtherButton->SetIsSelected(!isMainTab);
    filterAllButton->SetIsSelected(!isUnreadFilter);
    filterUnReadButton->SetIsSelected(isUnreadFilter);

    bool isAnyShown = false;
    for (const auto& item : selectItemList)
    {
        // An item must match the tab, and be unread if the filter is on. A read main letter on the
        // main tab shows under "all" and is hidden under "unread".
        const bool isShown = item->IsMain() == isMainTab && (!isUnreadFilter || item->IsNew());
        item->SetActive(isShown);
        isAnyShown |= isShown;
    }
    noAcquiredObject->SetActive(!isAnyShown);
}

// Counts over the whole list, so the badges do not depend on the open tab or filter.
void CollectionLetterSceneController::RefreshBadges()
{
    const auto countUnread = [this](bool isMain) {
        return static_cast<int>(std::ranges::count_if(
            selectItemList, [isMain](const auto& item) { return item->IsMain() == isMain && item->IsNew(); }));
    };
    tabMainButton->badge->SetText(countUnread(true));
    tabOtherButton->badge->SetText(countUnread(false));
}

// Returns a reference so that callers can store through it as well as read.
float& CollectionLetterSceneController::ScrollPositionOf(bool isMain)
{
    return isMain ? mainScrollNormalizedPosition : otherScrollNormalizedPosition;
}

// Showing or hiding cells changes the content's height, and a normalised position is relative to
// that height, so the layout is rebuilt first.
void CollectionLetterSceneController::ScrollTo(float position)
{
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(position);
}

Ref<LetterSelectItem> CollectionLetterSceneController::FindItem(std::string_view letterCd) const
{
    const auto found =
        std::ranges::find_if(selectItemList, [&](const auto& item) { return item->master.cd == letterCd; });
    return found == selectItemList.end() ? Ref<LetterSelectItem>() : *found;
}

// The code must belong to a listed cell, because the Ref found is used without a check. Unread
// letters are reported to the server before they open; read ones open directly.
void CollectionLetterSceneController::OnClickReadButton(const std::string& letterCd)
{
    if (currentStatus != Status::Select)
        return;
    ui->InputNG();
    const auto item = FindItem(letterCd);
    if (item->IsNew())
        StartRoutine(ReportFirstReading(item));
    else
        ShowLetter(*item);
}

// ReadWait makes the click handlers ignore input until the answer arrives. On failure the letter
// is not shown and keeps its new mark. On success the icon is hidden before RefreshBadges, which
// counts those icons. The filter is not rerun, so under "unread" the cell stays listed until the
// next tab or filter press.
Routine CollectionLetterSceneController::ReportFirstReading(Ref<LetterSelectItem> item)
{
    currentStatus = Status::ReadWait;
    Api::LetterReadRequest request;
    co_await request.Request(item->info.user_letter_id);
    currentStatus = request.IsSucceeded() ? Status::Select : Status::End;
    if (!request.IsSucceeded())
        co_return;
    ShowLetter(*item);
    item->newIcon->SetActive(false);
    RefreshBadges();
}

void CollectionLetterSceneController::ShowLetter(const LetterSelectItem& item)
{
    letterDetailPopup->Show({.title = item.master.title,
                             .date = LetterDetail::DateText(item.info.receipt_date),
                             .userName = nickname,
                             .message = item.master.text,
                             .charaCd = item.master.chara_cd});
}

}
