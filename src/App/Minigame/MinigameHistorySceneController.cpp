/*
 * Shows past plays one day at a time. Initialize requests the history for the kind of play in the
 * scene's argument, keeps the days and the masters, and opens page 0. The arrows then only move an
 * index through ShowPage, with no further request. ShowPage turns the chosen day into row data
 * with a height for each row, and the list's cells turn that data into text in UpdateContent.
 */
#include "App/Minigame/MinigameHistorySceneController.h"

#include "App/Common/Api/Request/MinigameRequests.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/UI/UI.h"
#include "App/Minigame/MinigameRules.h"
#include "App/Navigation/Navigation.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Minigame
{

using Api::MinigameType;
namespace Kind = Api::MinigameTypeExention;

namespace
{

using SceneKey = MinigameHistorySceneController::LocalizeKey;
using CellKey = MinigameHistoryListViewCell::LocalizeKey;

// Indexed by DayOfWeek, so the order matters: Sunday must stay first. A value of 3 gives Wed; a
// value outside 0 to 6 makes at() throw.
constexpr std::array Weekdays{SceneKey::Sun, SceneKey::Mon, SceneKey::Tue, SceneKey::Wed,
                              SceneKey::Thu, SceneKey::Fri, SceneKey::Sat};

// The stored response is looked up by action, and the event kinds named here each have their own.
// The remaining kinds, normal and collect plays among them, share the default one.
Api::UserApi HistoryActionOf(MinigameType type)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent: return Api::UserApi::EventMinigameHistory;
    case MinigameType::RookieEvent: return Api::UserApi::RookieMinigameHistory;
    case MinigameType::PartyEvent: return Api::UserApi::PartyMinigameHistory;
    case MinigameType::ArchiveEvent: return Api::UserApi::ArchiveMinigameHistory;
    default: return Api::UserApi::MinigameHistory;
    }
}

}

// Writes or hides each part of the cell on every call, so a cell that held another play shows
// nothing of it. Only bonusText can keep old words, and then bonusObject hides it.
void MinigameHistoryListViewCell::UpdateContent(const MinigameHistoryListViewData& row)
{
    const MinigameType type = row.MinigameType;
    const Api::MinigameHistory::History& play = row.HistoryData;
    const DateTime at = play.Timestamp();
    // D2 pads to two digits: a play at 9:05 passes "09" and "05" to the format.
    timeText->SetText(
        languageManager->Format(CellKey::Time, FormatValue(at.Hour(), "D2"), FormatValue(at.Minute(), "D2")));
    const bool isParty = Kind::IsPartyEvent(type);
    staminaNameText->SetText(
        languageManager->LocalizeText(isParty ? CellKey::PartyStaminaPoint : CellKey::StaminaPoint));
    staminaValueText->SetText(
        isParty ? languageManager->Format(CellKey::ColorNumTo, play.BeforePartyStaminaPoint(),
                                          play.after_party_stamina_point)
                : languageManager->Format(CellKey::ColorNumTo, play.BeforeStaminaP(), play.after_stamina_p));
    // A party row has no gold line. RowHeight counts on that, so the two must change together.
    goldObject->SetActive(!isParty);
    goldText->SetText(languageManager->Format(CellKey::ColorNumTo, play.BeforeGold(), play.after_gold));
    const PointChange points = HistoryPoints(type, play);
    pointNameText->SetText(languageManager->LocalizeText(points.nameKey));
    pointValueText->SetText(languageManager->Format(CellKey::ColorNumTo, points.before, points.after));

    bonusObject->SetActive(!play.bonus_present_item_cd.empty());
    if (play.bonus_present_item_cd.empty())
        return;
    // A bonus that is no item is named by its kind's own table.
    std::string name;
    // If the present master has no entry for the code, the bonus line still appears, with an empty
    // name and a count of 0.
    std::int64_t count = 0;
    if (const Api::PresentMst::Present* present = row.PresentMst->GetByPresentItemCd(play.bonus_present_item_cd))
    {
        count = present->item_count;
        // Items and cards are named by their own masters. A card missing from its master falls
        // through to the present's description, as other kinds do, while a missing item leaves the
        // name empty.
        if (present->type == Api::PresentMst::Present::TypeCode::Item)
        {
            if (const Api::ItemMst::Item* item = row.ItemMst->GetByItemCd(present->item_cd))
                name = item->item_name;
        }
        else if (const Api::CardMst::Card* card = present->type == Api::PresentMst::Present::TypeCode::Card
                                                      ? row.CardMst->GetByCardCd(present->card_cd)
                                                      : nullptr)
            name = card->name;
        else
            name = present->description;
    }
    bonusText->SetText(languageManager->Format(CellKey::NumValueWithItemName, name, count));
}

// Party plays are tested first, since their height does not depend on a bonus: 172 with or without
// one. Another play takes 224, or 276 when a bonus line is shown.
float MinigameHistoryListViewController::RowHeight(MinigameType type, const Api::MinigameHistory::History& play) const
{
    if (Kind::IsPartyEvent(type))
        return _minigameHistoryPartyCellHeight;
    return play.bonus_present_item_cd.empty() ? _minigameHistoryStandardCellHeight : _minigameHistoryAddBonusCellHeight;
}

void MinigameHistorySceneController::ChangeScene(Navigation::Minigame::MinigameSceneParameter from, std::string eventCd)
{
    // Filled field by field because designated initialisers cannot name members of a base class. A
    // field added to the base parameter has to be copied here too, or the history never sees it.
    SceneParam history;
    history.minigameType = from.minigameType;
    history.initialDeckNo = from.initialDeckNo;
    history.friendSearchCode = std::move(from.friendSearchCode);
    history.eventCd = std::move(eventCd);
    Navigation::Open(SceneConst::Name::MinigameHistoryScene, {.argument = std::move(history), .isAddScene = false});
}

Routine MinigameHistorySceneController::Initialize()
{
    commonUIManager->InputNG();
    // Without an argument param keeps its default values.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    Api::MinigameHistoryRequest request;
    // The handle is taken before the request and awaited after it, so the request need not wait
    // for the old scenes to unload.
    const RoutineHandle unloading = sceneManager->UnloadScenes();
    co_await request.Request(param.minigameType, param.eventCd);
    co_await unloading;
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    // Held through shared pointers so that each row can carry the masters without copying the
    // tables, and keeps them alive as long as the row exists.
    presentMst = std::make_shared<const Api::PresentMst>(apiRequestManager->Get<Api::PresentMst>());
    itemMst = std::make_shared<const Api::ItemMst>(apiRequestManager->Get<Api::ItemMst>());
    cardMst = std::make_shared<const Api::CardMst>(apiRequestManager->Get<Api::CardMst>());
    days = apiRequestManager->Get<Api::MinigameHistory>(HistoryActionOf(param.minigameType))
               .GetHistoryInfoList(param.minigameType);
    // Needs the masters and days set above, because the rows are built from them at once.
    ShowPage(0);

    const std::string title = languageManager->LocalizeText(HistoryTitleKey(param.minigameType));
    // Normal and collect plays get the header and footer together; the other kinds ask for the
    // footer alone. The header's title and back action are set in both cases.
    if (Kind::IsNormal(param.minigameType) || Kind::IsCollectEvent(param.minigameType))
        commonUIManager->ShowHeaderFooter();
    else
        commonUIManager->ShowFooter();
    headerController->SetUpHeaderUI(title, {.backButtonCb = Bind(this, &MinigameHistorySceneController::OnBack)});
    descriptionText->SetText(languageManager->Format(
        SceneKey::Description, languageManager->LocalizeText(Kind::GetNameKey(param.minigameType))));
    prevButton->onClick.Add(this, Bind(this, &MinigameHistorySceneController::OnClickPrevDateButton));
    nextButton->onClick.Add(this, Bind(this, &MinigameHistorySceneController::OnClickNextDateButton));
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
}

// The one place that changes the page. It accepts an index outside the days, including 0 on an
// empty history, and then shows a blank date, no rows, the message and two disabled arrows.
void MinigameHistorySceneController::ShowPage(int index)
{
    pageIndex = index;
    // A player who has never played has no day at all: the message, and no page to turn to.
    const Api::MinigameHistory::HistoryInfo* day =
        index >= 0 && index < std::ssize(days) ? &days[static_cast<std::size_t>(index)] : nullptr;
    // Blank without a day, but keeping its room, so that the arrows stay at the sides.
    dateText->SetText({});
    // Stays empty without a day, and is still handed to the list below so that rows of an earlier
    // page are cleared.
    std::vector<MinigameHistoryListViewData> rows;
    if (day)
    {
        const DateTime date = day->Date();
        dateText->SetText(languageManager->Format(
            SceneKey::HistoryDate, date.Year(), FormatValue(date.Month(), "D2"), FormatValue(date.Day(), "D2"),
            languageManager->LocalizeText(Weekdays.at(static_cast<std::size_t>(date.DayOfWeek())))));
        // The height is worked out here, once for each row, because the list later reads it back
        // from the row data rather than asking about the play again.
        for (const Api::MinigameHistory::History& play : day->histories)
            rows.push_back({.MinigameType = param.minigameType,
                            .HistoryData = play,
                            .CardMst = cardMst,
                            .PresentMst = presentMst,
                            .ItemMst = itemMst,
                            .Height = listView->RowHeight(param.minigameType, play)});
    }
    listView->ReloadData(std::move(rows));
    noRecordMessage->SetActive(!day || day->histories.empty());
    // With three days, index 0 enables only the next arrow, index 1 both and index 2 only the
    // previous one.
    prevButton->SetInteractable(day && index > 0);
    nextButton->SetInteractable(day && index < std::ssize(days) - 1);
}

void MinigameHistorySceneController::OnClickPrevDateButton()
{
    // The inner max keeps the upper bound from falling below 0 when there are no days, since
    // std::clamp needs its low bound to be no greater than its high one. On page 0 the result
    // stays 0.
    ShowPage(std::clamp(pageIndex - 1, 0, std::max(0, static_cast<int>(days.size()) - 1)));
    // Done after ShowPage, so that the position applies to the new rows and not to the page just
    // left.
    listView->CachedScrollRect()->SetVerticalNormalizedPosition(DefaultScrollPosition);
}

void MinigameHistorySceneController::OnClickNextDateButton()
{
    // Held at the last day: with three days, page 2 asks for 3 and gets 2.
    ShowPage(std::clamp(pageIndex + 1, 0, std::max(0, static_cast<int>(days.size()) - 1)));
    listView->CachedScrollRect()->SetVerticalNormalizedPosition(DefaultScrollPosition);
}

void MinigameHistorySceneController::OnBack()
{
    // Hands back the deck number, friend code and kind of play that came in through ChangeScene,
    // so the screen before the history can be restored.
    Navigation::Minigame::ChangeScene({.initialDeckNo = param.initialDeckNo,
                                       .friendSearchCode = param.friendSearchCode,
                                       .minigameType = param.minigameType},
                                      false);
}

}
