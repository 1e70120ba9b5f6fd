/*
 * Fetches the game-wide rankings in one request and spreads them over four tabs, each with its
 * rows and the player's own place. Initialize locks input, loads the textures, sends the request,
 * has Fill pass rows and masters to each RankingRowList, then sets up the tabs and fades in. The
 * lists measure their rows beforehand and make cells on demand; a cell reports taps through its
 * list back to the scene controller. There currentStatus is the gate: taps on tabs, profiles and
 * cards act only in Select, which is set as the last step.
 */
#include "App/Ranking/RankingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Layout.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/UnixTime.h"

#include <map>

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;
using ApiCategory = Api::RankingList::Category;

constexpr char Bgm[] = "1002";

}

// Works out a height for each row before handing the rows over, because CellHeightAtIndex reads
// heights for any index the list asks for. The vector therefore always gets the size of rows, also
// when that is zero.
void RankingRowList::SetRows(std::vector<RankingRowData> rows)
{
    // Rows differ only by the lines of their introductions, so the template is laid out once for each count of them.
    const Ref<RankingCell> row = cellBase->GetComponent<RankingRowCell>()->row;
    // This first pass gives the template its real size: the height serves as the default for all
    // rows, and the introduction's width, read below, decides where texts wrap.
    Layout::Rebuild(cellBase);
    heights.assign(rows.size(), cellBase->Size().y);
    // A look without introductions has rows of one height, so there is nothing to measure.
    if (!row->introductionText)
        return SetData(std::move(rows));
    CommonText& introduction = *row->introductionText;
    const float width = introduction.Owner()->Size().x;
    const std::string suffix = languageManager->LocalizeText(Common::Const::LocalizeKey::TextLimitSuffix);
    // Maps a text's measured height to the height of the whole row. For texts measuring 20, 40 and
    // 20 the template is laid out twice, and the third row takes the first one's result; only the
    // cheaper text measurement runs for each row.
    std::map<float, float> heightFor;
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const RankingRowData& each = rows[index];
        const std::string text = CommonUI::FriendList::FriendListCellItem::ShortIntroduction(each.introduction, suffix);
        const float lines = TextLayout::PreferredHeight(text, introduction.Style(), width);
        auto [found, isNew] = heightFor.try_emplace(lines);
        if (isNew)
        {
            introduction.SetText(text);
            Layout::Rebuild(cellBase);
            found->second = cellBase->Size().y;
        }
        heights[index] = found->second;
    }
    SetData(std::move(rows));
}

void RankingRowCell::UpdateContent(const RankingRowData& itemData)
{
    const Ref<RankingRowList> list = viewController.As<RankingRowList>();
    // The list reuses a cell for other rows, and onClick.Add adds to what is there. Wiring at each
    // update would make one tap call the handler several times.
    if (!std::exchange(isWired, true))
    {
        row->onProfile = Guard(this, [this](const RankingRowData& shown) {
            if (const Ref<RankingRowList> rows = viewController.As<RankingRowList>(); rows && rows->onProfile)
                rows->onProfile(shown);
        });
        // The row is asked for at the tap, not captured here, so a reused cell reports the row it
        // holds by then. The list is looked up at the tap too, and a callback that isn't set is
        // skipped.
        row->leaderCardThumbnailButton->onClick.Add(Guard(this, [this] {
            if (const Ref<RankingRowList> rows = viewController.As<RankingRowList>(); rows && rows->onLeaderCard)
                rows->onLeaderCard(row->Row());
        }));
    }
    // The masters come from the list as plain pointers, which its shared_ptr members keep alive.
    // They have to be set before SetRows, as Fill does.
    row->SetUp(itemData, list->cardMst.get(), list->titleMst.get());
}

// The position in this array is the tab's index for buttons, lists and own rank texts alike. Each
// entry names its category twice, since the ranking list and the player's own status use different
// enums; both halves must mean the same ranking, or a tab would show a place from another one.
const std::array<RankingSceneController::TabInfo, RankingSceneController::TabCount>& RankingSceneController::Tabs()
{
    static const std::array<TabInfo, TabCount> tabs{{
        {ApiCategory::Avatar, true, Category::Avatar, Period::Weekly, "RANKING_TAB_AVATAR_WEEKLY"},
        {ApiCategory::Avatar, false, Category::Avatar, Period::Total, "RANKING_TAB_AVATAR_TOTAL"},
        {ApiCategory::Minigame, true, Category::Minigame, Period::Weekly, "RANKING_TAB_MINIGAME_WEEKLY"},
        {ApiCategory::Minigame, false, Category::Minigame, Period::Total, "RANKING_TAB_MINIGAME_TOTAL"},
    }};
    return tabs;
}

// A player without a place in the tab's category and period has no record, so null is the normal
// case of being outside the ranking, not an error. A record with rank 12 gives the number format
// filled with 12.
std::string RankingSceneController::OwnRankText(LanguageManager& language, const Api::FriendStatus& status,
                                                const TabInfo& tab)
{
    const auto* place = status.GetRankingData(tab.ownCategory, tab.ownPeriod);
    return place ? language.Format(LocalizeKey::RankingNumberFormat, place->rank)
                 : language.LocalizeText(LocalizeKey::RankingOutsideRange);
}

Routine RankingSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    Api::LoadRankingRequest request;
    co_await request.RankingRequest(Vestra::User::UserConfig::GetFrinendSearchCode());
    if (!request.IsSucceeded())
    {
        // End keeps the tap handlers shut, as they act only in Select.
        currentStatus = Status::End;
        co_return; // The request layer's notice takes over.
    }
    // Made once and shared by the controller and all four lists. This has to come before the loop
    // below, as Fill passes the pointers on.
    cardMst = std::make_shared<const Api::CardMst>(api->Get<Api::CardMst>());
    titleMst = std::make_shared<const Api::TitleMst>(api->Get<Api::TitleMst>());
    const auto ranking = api->Get<Api::RankingList>();
    const auto status = api->Get<Api::FriendStatus>();

    for (std::size_t index = 0; index < TabCount; ++index)
    {
        const TabInfo& tab = Tabs()[index];
        const auto* info = ranking.GetRankingInfo(static_cast<int>(tab.category));
        // Index 0 takes the weekly users of Avatar, index 1 the history of the same record. A
        // category missing from the response gives null, which Fill turns into an empty list.
        Fill(listViewInfos[index], info ? (tab.isWeekly ? &info->weekly : &info->history) : nullptr);
    }

    // The one date shown for all tabs is the Avatar ranking's; without that record the text is
    // hidden.
    const auto* avatar = ranking.GetRankingInfo(static_cast<int>(ApiCategory::Avatar));
    dateText->Owner()->SetActive(avatar != nullptr);
    if (avatar)
    {
        namespace UnixTime = Vestra::Utilities::UnixTime;
        dateText->SetText(language->Format(
            LocalizeKey::RankingDateTime,
            UnixTime::ToDateTimeWeekString(UnixTime::FromUnixTime(avatar->last_timestamp, api->TimeZoneOffset()))));
    }

    std::vector<CommonUI::ToggleButtonGroup::GroupButtonItem> items;
    for (std::size_t index = 0; index < TabCount; ++index)
        items.push_back({tabButtons[index], {listViewInfos[index].Parent}});
    tabButtonGroup->Setup(std::move(items));
    // The selection comes before the notice, which reads the selected index, and both come after
    // Fill, which sets the counts.
    tabButtonGroup->SetSelect(0);
    RenewAggregateNotice();
    for (const Ref<CommonButton>& button : tabButtons)
        button->onClick.Add(Bind(this, &RankingSceneController::OnClickTabButton));

    for (std::size_t index = 0; index < TabCount; ++index)
        myRankTexts[index]->SetText(OwnRankText(*language, status, Tabs()[index]));

    sound->PlayBgm(Bgm);
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::SceneTitle));
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    ui->InputOK();
    // Set only after the fade, so nothing opens over a screen that is still coming in.
    currentStatus = Status::Select;
}

// Null users are treated like an empty ranking: Count becomes 0, which brings up the notice, and
// SetRows still runs with no rows.
void RankingSceneController::Fill(ListViewInfo& info, const std::vector<Api::RankingList::RankingInfo::UserInfo>* users)
{
    info.Count = users ? static_cast<int>(users->size()) : 0;
    RankingRowList& list = *info.rows;
    list.cardMst = cardMst;
    list.titleMst = titleMst;
    list.onProfile = Guard(this, [this](const RankingRowData& row) { OnClickProfileButton(row); });
    list.onLeaderCard = Guard(this, [this](const RankingRowData& row) {
        // A leader card that the master doesn't know has nothing to show, so the tap does nothing.
        if (const auto* card = cardMst->GetByCardCd(row.leaderCard.card_cd))
            ShowCardSimpleModal(*card, row.leaderCard.parameter, IsChangedArt(*card, row.leaderCard.synthesis_count));
    });
    std::vector<RankingRowData> rows;
    if (users)
    {
        rows.reserve(users->size());
        for (const Api::RankingList::RankingInfo::UserInfo& user : *users)
        {
            // RowOf takes the points as an argument, and the introduction is added here, because
            // SetRows needs it to measure the row.
            RankingRowData row = RowOf(user, user.point);
            row.introduction = user.introduction;
            rows.push_back(std::move(row));
        }
    }
    list.SetRows(std::move(rows));
}

// A negative index means that no tab is selected; it is tested before the cast, which would turn
// it into a huge index.
void RankingSceneController::RenewAggregateNotice()
{
    const int selected = tabButtonGroup->GetSelectIndex();
    aggregateNotice->SetActive(selected >= 0 && listViewInfos[static_cast<std::size_t>(selected)].Count == 0);
}

void RankingSceneController::OnClickTabButton()
{
    if (currentStatus == Status::Select)
        RenewAggregateNotice();
}

void RankingSceneController::OnClickProfileButton(const RankingRowData& row)
{
    if (currentStatus == Status::Select)
        OpenProfile(row);
}

// Checks the status itself, like the profile and tab handlers, so callers needn't.
void RankingSceneController::ShowCardSimpleModal(const Api::CardMst::Card& card, int charm, bool canIllustChange)
{
    if (currentStatus == Status::Select)
        cardSimpleDetailModal->Show(card, charm, canIllustChange);
}

}
