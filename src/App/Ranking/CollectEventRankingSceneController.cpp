/*
 * Fills the collect event's ranking screen with a list of players and a grid of vote characters.
 * Initialize sets the order: check the event, load the textures, request the ranking, fill the
 * tabs that the ranking type calls for, then set up the header and footer and fade in. SetupAll
 * and SetupHis send no ranking request of their own but read the responses that the one request
 * left in the api. The text lookups near the top also serve the character detail screen, which
 * opens from a tile.
 */
#include "App/Ranking/CollectEventRankingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Vestra/SceneManager/AppSceneManager.h"

#include <array>

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;
using PlayEventType = CollectRankingTexts::PlayEventType;
using RankingType = Api::CollectMst::CollectEvent::RankingType;
using Common::ResourceDataRequest::PackageTextureChara;
using Key = CollectEventRankingSceneController::LocalizeKey;

constexpr char DefaultBgm[] = "1002";

}

// Searches a static table by kind. The returned pointer stays valid for the whole run, so callers
// may keep it, but they have to handle null.
const CollectRankingTexts* CollectRankingTextsOf(PlayEventType type)
{
    // The entries follow the field order of CollectRankingTexts. Contribute uses the texts of
    // Normal except in the last field, where it has the item text and Normal has null.
    static const std::array<CollectRankingTexts, 4> texts{{
        {PlayEventType::Normal, Key::Title, Key::ItemText, "COLLECT_EVENT_RANKING_CELL_ITEM_TEXT", Key::AtentionText,
         "COLLECT_EVENT_RANKING_CHARA_DETAIL_ATTENTION_TEXT", nullptr},
        {PlayEventType::Touch, Key::Title, Key::ItemTouchText, "COLLECT_EVENT_RANKING_CELL_ITEM_TOUCH_TEXT",
         Key::TouchAtentionText, "COLLECT_EVENT_RANKING_CHARA_DETAIL_TOUCH_ATTENTION_TEXT", nullptr},
        {PlayEventType::Vote, Key::VoteTitle, Key::ItemVoteText, "COLLECT_EVENT_RANKING_CELL_ITEM_VOTE_TEXT",
         Key::VoteAtentionText, "COLLECT_EVENT_RANKING_CHARA_DETAIL_VOTE_ATTENTION_TEXT", Key::CharaCellVoteText},
        {PlayEventType::Contribute, Key::Title, Key::ItemText, "COLLECT_EVENT_RANKING_CELL_ITEM_TEXT",
         Key::AtentionText, "COLLECT_EVENT_RANKING_CHARA_DETAIL_ATTENTION_TEXT", Key::ItemText},
    }};
    const auto found = std::ranges::find(texts, type, &CollectRankingTexts::type);
    return found == texts.end() ? nullptr : &*found;
}

// The view points at a string literal, so it outlives the call.
std::string_view CollectRankingTitleKey(PlayEventType type)
{
    const CollectRankingTexts* texts = CollectRankingTextsOf(type);
    return texts ? texts->titleKey : "";
}

std::string CollectCountText(LanguageManager& language, std::int64_t count, int unit)
{
    const std::int64_t shown = ShownCount(count, unit);
    // The sign is tested after the conversion to the shown unit, so a converted value of -1 gives
    // "0" and 1500 goes through the number format.
    return shown < 0 ? "0" : language.Format("NUM_COMMA", shown);
}

std::string CollectEventRankingSceneController::RankText(int rank, bool isRankedIn, bool isSignChecked) const
{
    // The last flag is true for the player's own rank and false for the character tiles.
    return CharaRankText(*language, events->IsEventRankingCountingActive(), rank, isRankedIn, isSignChecked);
}

// Reads the current event without a null check, so it may be called only after Initialize has
// found one. An empty result tells the callers to leave the text on the screen as it is.
std::string CollectEventRankingSceneController::AttentionKey() const
{
    // Once the event is over but its ranking is still open, the end text replaces the text of the
    // kind.
    if (!events->IsEventActive() && events->IsEventRankingActive())
        return LocalizeKey::EndAtentionText;
    const CollectRankingTexts* texts = CollectRankingTextsOf(events->collectEvent->EventType());
    return texts ? texts->attention : "";
}

Routine CollectEventRankingSceneController::Initialize()
{
    ui->InputNG();
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        sceneParam = *argument;
    view.SetupTabs();
    // The player tab is the starting choice, and it stays if neither the ranking type nor the
    // scene argument picks another.
    view.SetTabSelect(static_cast<int>(Tab::All));
    // A server-driven action may open the screen before any event has been chosen.
    const auto event = events->collectEvent;
    if (!event)
    {
        events->ShowEventEndedError();
        co_return;
    }
    eventCode = event->event_cd;
    // SetupAll and SetupHis convert their counts with this unit, so it has to be set before they
    // run.
    useUnitCount = event->use_unit_count;
    co_await sceneManager->UnloadScenes();

    const std::string_view titleKey = CollectRankingTitleKey(event->EventType());
    const RankingType rankingType = event->UserRankingType();
    // Cards and titles belong to the player list and character textures to the tiles, so a
    // combined ranking needs all three. Another type leaves the list as it was, which is empty on
    // a first run.
    switch (rankingType)
    {
    case RankingType::NormalOnly: packageList = {Package::TextureCard, Package::TextureTitle}; break;
    case RankingType::VoteOnly: packageList = {Package::TextureChara}; break;
    case RankingType::NormalVote:
        packageList = {Package::TextureCard, Package::TextureTitle, Package::TextureChara};
        break;
    default: break;
    }
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    Api::CollectEventRankingRequest request;
    // Has to finish before the tabs are filled, because their setup reads the responses from the
    // api.
    co_await request.Request(eventCode, event->EventType(), RankingRequestLimit);
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    switch (rankingType)
    {
    case RankingType::NormalOnly:
        view.tabRow->SetActive(false);
        co_await SetupAll();
        break;
    case RankingType::VoteOnly:
        // The tab row is about to be hidden, so the character tab has to be chosen here in place
        // of the player tab selected at the start.
        SetTabSelect(static_cast<int>(Tab::His));
        view.tabRow->SetActive(false);
        co_await SetupHis();
        break;
    case RankingType::NormalVote:
        view.tabRow->SetActive(true);
        co_await SetupAll();
        co_await SetupHis();
        // Only a screen with both tabs honours the requested index. Coming back from the character
        // detail passes 1 and lands on the characters, while opening without an argument stays on
        // the players.
        if (sceneParam)
            SetTabSelect(sceneParam->tabIndex);
        break;
    default: view.tabRow->SetActive(false); break;
    }

    // The back button copies the event code, so it does not need this controller or the current
    // event when it is tapped. A kind without a title key gets an empty title.
    header->SetUpHeaderUI(titleKey.empty() ? std::string() : language->LocalizeText(titleKey),
                          {.backButtonCb = [code = eventCode] { Navigation::CollectEventMypage::ChangeScene(code); }});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    events->PlaySceneBgm("Ranking", DefaultBgm);
    co_await ui->FadeInAndWait();
    // Input was turned off at the start and comes back after the fade, when the tabs are already
    // filled.
    ui->InputOK();
}

Routine CollectEventRankingSceneController::SetupAll()
{
    // The card and title masters are shared with the pager, which can thus hold on to them after
    // this routine's locals are gone.
    const auto cardMst = std::make_shared<const Api::CardMst>(api->Get<Api::CardMst>());
    const auto titleMst = std::make_shared<const Api::TitleMst>(api->Get<Api::TitleMst>());
    const auto status = api->Get<Api::CollectUserStatus>();
    const auto ranking = api->Get<Api::CollectRankingList>();

    view.myRankText->SetText(RankText(status.ranking, status.RankinFlg(), true));
    view.myLovePoint->SetText(CollectCountText(*language, status.ranking_collect_count, useUnitCount));
    const CollectRankingTexts* texts = CollectRankingTextsOf(events->collectEvent->EventType());
    // A kind outside the table keeps the label that is already on the screen.
    if (texts)
        view.myPointLabel->SetText(language->LocalizeText(texts->itemLabel));
    if (const std::string attention = AttentionKey(); !attention.empty())
        view.infomationText->SetText(language->LocalizeText(attention));

    // The unit is captured by value, so the conversion does not reach back into the controller.
    // Ranking rows and border rows both go through it.
    const auto count = [unit = useUnitCount](const Api::CollectRankingList::RankingInfo& row) {
        return ShownCount(row.total_collect_count, unit);
    };
    co_await view.pager->SetupRanking({.family = RankingFamily::CollectEvent,
                                       .rows = RowsOf(ranking.ranking_list, count),
                                       .borderRows = RowsOf(ranking.border_ranking_list, count),
                                       .cardMst = cardMst,
                                       .titleMst = titleMst,
                                       .isNoRanking = events->IsEventRankingCountingActive(),
                                       .countLabel = texts ? language->LocalizeText(texts->cellItemLabel) : ""});
}

Routine CollectEventRankingSceneController::SetupHis()
{
    // Set before the check on the kind, so the text also appears for kinds that get no tiles.
    if (const std::string attention = AttentionKey(); !attention.empty())
        view.infomationTextPartner->SetText(language->LocalizeText(attention));
    const auto event = events->collectEvent;
    const PlayEventType type = event->EventType();
    // May be null, in which case the tiles are still built, but with an empty texture.
    const auto package = packages->FindPackage<PackageTextureChara>();
    // Only events with votes rank their characters.
    if (type != PlayEventType::Vote && type != PlayEventType::Contribute)
        co_return;
    const auto voteStatus = api->Get<Api::CollectRankingVoteStatus>();
    charaThumbnailList.clear();
    // Decided once for the whole grid from the full list, so characters that are skipped below
    // still count towards the limit.
    const bool isLarge = std::ssize(voteStatus.rank_list) <= CharaGridLook::LargeCellRange;
    const CollectRankingTexts* texts = CollectRankingTextsOf(type);
    for (const Api::CollectRankingVoteStatus::RankInfo& rank : voteStatus.rank_list)
    {
        const auto voteChara = std::ranges::find(event->vote_chara_list, rank.collect_vote_chara_cd,
                                                 &Api::CollectMst::CollectEvent::VoteChara::collect_vote_chara_cd);
        // A character that the master lacks has nothing to show.
        if (voteChara == event->vote_chara_list.end())
            continue;
        const Ref<RankingCharaCell> cell = view.AddCharaCell(isLarge, GridLook);
        TexturePtr thumbnail;
        if (package)
        {
            // Writes into the local above by reference. That is sound because the load is awaited
            // before the texture is read, and both live in this routine's frame.
            const auto keep = [&thumbnail](TexturePtr texture) { thumbnail = std::move(texture); };
            co_await (isLarge ? package->LoadCollectVoteRankingLargeThumbnail(keep, voteChara->chara_cd)
                              : package->LoadCollectVoteRankingThumbnail(keep, voteChara->chara_cd));
        }
        // Gets one entry for each tile added, in the same order, even when the texture is empty.
        charaThumbnailList.push_back(thumbnail);
        cell->Thumbnail->SetTexture(thumbnail);
        if (texts && texts->charaCountTitle)
            cell->CountTitleText->SetText(language->LocalizeText(texts->charaCountTitle));
        cell->CountText->SetText(language->Format("NUM_COMMA", ShownCount(rank.ranking_vote_count, useUnitCount)));
        cell->RankText->SetText(RankText(rank.rank, rank.RankinFlg(), false));
        // The lambda copies the rank entry, since the list it comes from ends with this routine
        // while the button can be tapped much later.
        cell->ThumbnailButton->onClick.Add(Guard(this, [this, rank] { OnClickCharaCellButton(rank); }));
    }
    // The two sample cells are hidden after the loop, so that the added tiles alone remain in the
    // grid.
    view.rankingCharaCell->Owner()->SetActive(false);
    view.rankingCharaLargeCell->Owner()->SetActive(false);
}

void CollectEventRankingSceneController::OnClickCharaCellButton(const Api::CollectRankingVoteStatus::RankInfo& rank)
{
    // Only the vote character's code travels along. The detail screen looks up the event and the
    // character's other data itself.
    Navigation::CollectEventRankingCharaDetail::ChangeScene({rank.collect_vote_chara_cd});
}

}
