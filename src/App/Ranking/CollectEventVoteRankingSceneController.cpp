/*
 * Fills the vote ranking screen of the current event and lets the player switch between characters
 * and groups. Initialize runs as one coroutine: it takes the current event, waits for the scenes
 * and the packages, sends the request, then hands the two lists of the answer to the list view.
 * The list view clones a template for each row it shows, and the row writes its own texts and asks
 * for its own picture. Which view is visible depends on which lists have entries and on whether
 * the ranking is being counted.
 */
#include "App/Ranking/CollectEventVoteRankingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Ranking/RankingRules.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::PackageTextureCollectevent;

constexpr char DefaultBgm[] = "1002";

}

// A row

void CollectEventVoteRankingCell::SetUpSolo(const Api::CollectRankingVoteChara::CharaRankingInfo& record,
                                            const std::string& charaCd, const std::string& name)
{
    SetUpCommon(name, record.rank, record.vote_count);
    // The picture goes by the character's own code; the record carries just the code the character
    // has within the vote.
    ShowImage(Package::TextureChara, PackageTextureChara::GetCollectVoteRankingSoloThumbnailPath(charaCd));
}

void CollectEventVoteRankingCell::SetUpGroup(const Api::CollectRankingVoteChara::GroupRankingInfo& record,
                                             const std::string& name)
{
    SetUpCommon(name, record.rank, record.vote_count);
    // The path needs the event's code as well as the group's, so the manager must still hold the
    // event when the row is set up.
    ShowImage(Package::TextureEventCollectEvent,
              PackageTextureCollectevent::GetVoteRankingGroupImage(events->eventCd, record.group_cd));
}

// The mark's enum value doubles as the index of the crown's state, so the two orders must stay in
// step. The number is written just for Other: if rank 12 maps to Other, rankingCount reads "12",
// while for the other marks it keeps the text it had.
void CollectEventVoteRankingCell::SetUpRanking(int rank)
{
    const CommonUI::Ranking::RankMark mark = CommonUI::Ranking::RankMarkOf(rank);
    crown->SetIndex(static_cast<int>(mark));
    if (mark == CommonUI::Ranking::RankMark::Other)
        rankingCount->SetText(std::to_string(rank));
}

// Writes what both kinds of row share, so that SetUpSolo and SetUpGroup differ only in where the
// picture comes from.
void CollectEventVoteRankingCell::SetUpCommon(const std::string& name, int rank, int votes)
{
    nameText->SetText(name);
    SetUpRanking(rank);
    // The votes as they stand: no separators, and no units.
    voteCount->SetText(std::to_string(votes));
    countLabel->SetText(languageManager->LocalizeText(LocalizeKey::ItemVoteText));
}

void CollectEventVoteRankingCell::ShowImage(Package kind, const std::string& path)
{
    // The texture comes through a callback, so the row may already be on screen without its
    // picture. The callback writes to this cell's image, hence the Guard on this.
    packageLoadImageCacheManager->LoadTexture(kind,
                                              Guard(this,
                                                    [this](TexturePtr texture) {
                                                        // With no texture the image keeps what it showed
                                                        // before.
                                                        if (texture)
                                                            image->SetTexture(std::move(texture));
                                                    }),
                                              path);
}

// The rows

void CollectEventVoteRankingListViewController::InitializeSoloRanking(
    const std::vector<Api::CollectRankingVoteChara::CharaRankingInfo>& records, const Api::CharaMst& charaMst)
{
    // The template is only a source for copies; left active, it would stand among the rows as an
    // empty one.
    soloCellBase->Owner()->SetActive(false);
    // Read without a check: the caller must have made sure that there is a current event, as
    // Initialize does.
    const auto event = events->collectEvent;
    for (const auto& record : records)
    {
        // Joins the record to the event's list by the vote's code, which leads to the character's
        // code needed for the name and the picture.
        const auto voteChara = std::ranges::find(event->vote_chara_list, record.collect_vote_chara_cd,
                                                 &Api::CollectMst::CollectEvent::VoteChara::collect_vote_chara_cd);
        // An unknown character has no name or picture to show.
        if (voteChara == event->vote_chara_list.end())
            continue;
        // May be null. Unlike a character missing from the event's list, whose row is dropped, one
        // missing here still gets its row and picture, with an empty name.
        const Api::CharaMst::Chara* chara = charaMst.GetByCharaCd(voteChara->chara_cd);
        const Ref<CollectEventVoteRankingCell> cell = Instantiate(soloCellBase, soloCellParent);
        cell->Owner()->SetActive(true);
        cell->SetUpSolo(record, voteChara->chara_cd, chara ? chara->chara_name : std::string());
    }
}

void CollectEventVoteRankingListViewController::InitializeGroupRanking(
    const std::vector<Api::CollectRankingVoteChara::GroupRankingInfo>& records)
{
    // Groups bring their name in the record, so no lookup is needed and no record is skipped.
    groupCellBase->Owner()->SetActive(false);
    for (const auto& record : records)
    {
        const Ref<CollectEventVoteRankingCell> cell = Instantiate(groupCellBase, groupCellParent);
        cell->Owner()->SetActive(true);
        cell->SetUpGroup(record, record.group_name);
    }
}

// The screen

Routine CollectEventVoteRankingSceneController::Initialize()
{
    ui->InputNG();
    // Its action names an event, but the screen shows the current one; a run may have none yet.
    const auto event = events->collectEvent;
    if (!event)
    {
        events->ShowEventEndedError();
        co_return;
    }
    // Copied before the first wait, so that the request and the back button use the same event
    // even if the manager's changes meanwhile.
    eventCode = event->event_cd;
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    Api::CollectEventVoteRankingRequest request;
    co_await request.Request(eventCode);
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    // The request object tells only whether it succeeded; the answers are read from the api by
    // type, which makes sense only after the check above.
    const auto charaMst = api->Get<Api::CharaMst>();
    const auto ranking = api->Get<Api::CollectRankingVoteChara>();
    // Tabs need two lists to choose from. With 12 characters and 3 groups they appear; with 0
    // characters and 3 groups they are hidden and the groups show at once.
    const bool hasBoth = !ranking.chara_ranking_list.empty() && !ranking.group_ranking_list.empty();
    tabGroup->Owner()->SetActive(hasBoth);
    if (hasBoth)
    {
        // The order of the buttons gives them their index, so it must match Tab: left is Solo,
        // right is Group.
        tabGroup->Setup(std::vector<Ref<CommonButton>>{leftTabButton, rightTabButton});
        leftTabButton->onClick.Add(Bind(this, &CollectEventVoteRankingSceneController::OnClickTabSoloButton));
        rightTabButton->onClick.Add(Bind(this, &CollectEventVoteRankingSceneController::OnClickTabGroupButton));
        tabContentObjectList = {soloView, groupView};
        SetTabSelect(static_cast<int>(Tab::Solo));
        groupView->SetActive(false);
    }
    rankingAttentionText->SetText(language->LocalizeText(LocalizeKey::VoteAtentionText));

    // Read once for both blocks below, so they can't disagree about noRankingObject: counting
    // shows it in both, and a list that is filled hides it.
    const bool isCounting = events->IsEventRankingCountingActive();
    // During the count the rows are not even built, whatever the answer holds.
    if (ranking.chara_ranking_list.empty() || isCounting)
    {
        soloView->SetActive(false);
        if (isCounting)
            noRankingObject->SetActive(true);
    }
    else
    {
        soloView->SetActive(true);
        listView->InitializeSoloRanking(ranking.chara_ranking_list, charaMst);
        noRankingObject->SetActive(false);
    }
    if (ranking.group_ranking_list.empty() || isCounting)
    {
        groupView->SetActive(false);
        if (isCounting)
            noRankingObject->SetActive(true);
    }
    else
    {
        // Without tabs the groups are the only list.
        groupView->SetActive(!hasBoth);
        listView->InitializeGroupRanking(ranking.group_ranking_list);
        noRankingObject->SetActive(false);
    }

    // The lambda holds its own copy of the code, so it doesn't depend on this controller.
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title),
                          {.backButtonCb = [code = eventCode] { Navigation::CollectEventMypage::ChangeScene(code); }});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    events->PlaySceneBgm("Ranking", DefaultBgm);
    // Comes after the lists, the header and the footer are set up, so that the fade reveals a
    // finished screen; input returns only once it has ended.
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

void CollectEventVoteRankingSceneController::OnClickTabSoloButton()
{
    tabGroup->SetSelect(leftTabButton);
    SetTabSelect(static_cast<int>(Tab::Solo));
}

void CollectEventVoteRankingSceneController::OnClickTabGroupButton()
{
    tabGroup->SetSelect(rightTabButton);
    SetTabSelect(static_cast<int>(Tab::Group));
}

// Keeps the toggle and the views in step. Exactly one view is active for index 0 or 1; another
// index would hide both.
void CollectEventVoteRankingSceneController::SetTabSelect(int index)
{
    tabGroup->SetSelect(index);
    soloView->SetActive(index == static_cast<int>(Tab::Solo));
    groupView->SetActive(index == static_cast<int>(Tab::Group));
}

}
