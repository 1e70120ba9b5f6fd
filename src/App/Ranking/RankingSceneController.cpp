#include "App/Ranking/RankingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;
using ApiCategory = Api::RankingList::Category;

constexpr char Bgm[] = "1002";

}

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
    for (const ListViewInfo& info : listViewInfos)
        info.CellItemBase->Owner()->SetActive(false);
    ui->InputNG();
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    Api::LoadRankingRequest request;
    co_await request.RankingRequest(Vestra::User::UserConfig::GetFrinendSearchCode());
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The request layer's notice takes over.
    }
    cardMst = std::make_shared<const Api::CardMst>(api->Get<Api::CardMst>());
    titleMst = std::make_shared<const Api::TitleMst>(api->Get<Api::TitleMst>());
    const auto ranking = api->Get<Api::RankingList>();
    const auto status = api->Get<Api::FriendStatus>();

    for (std::size_t index = 0; index < TabCount; ++index)
    {
        const TabInfo& tab = Tabs()[index];
        const auto* info = ranking.GetRankingInfo(static_cast<int>(tab.category));
        Fill(listViewInfos[index], info ? (tab.isWeekly ? &info->weekly : &info->history) : nullptr);
    }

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
    currentStatus = Status::Select;
}

void RankingSceneController::Fill(ListViewInfo& info, const std::vector<Api::RankingList::RankingInfo::UserInfo>* users)
{
    info.Count = 0;
    if (!users)
        return;
    for (const Api::RankingList::RankingInfo::UserInfo& user : *users)
    {
        const Ref<RankingCell> cell = Instantiate(info.CellItemBase, info.CellItemParent);
        cell->Owner()->SetActive(true);
        cell->onProfile = Guard(this, [this](const RankingRowData& row) { OnClickProfileButton(row); });
        cell->leaderCardThumbnailButton->onClick.Add(Guard(this, [this, cell] {
            const auto& leader = cell->Row().leaderCard;
            if (const auto* card = cardMst->GetByCardCd(leader.card_cd))
                ShowCardSimpleModal(*card, leader.parameter, IsChangedArt(*card, leader.synthesis_count));
        }));
        RankingRowData row = RowOf(user, user.point);
        row.introduction = user.introduction;
        cell->SetUp(row, cardMst.get(), titleMst.get());
    }
    info.Count = static_cast<int>(users->size());
}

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

void RankingSceneController::ShowCardSimpleModal(const Api::CardMst::Card& card, int charm, bool canIllustChange)
{
    if (currentStatus == Status::Select)
        cardSimpleDetailModal->Show(card, charm, canIllustChange);
}

}
