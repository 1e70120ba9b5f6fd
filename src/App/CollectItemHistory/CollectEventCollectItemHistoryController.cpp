/*
 * Fills a scene with the event's item history: it unloads other scenes, requests the history, sets
 * the header, makes one cell for each entry up to a limit, and then starts the music and fades in.
 * The order matters, since the cells need the response and the fade should reveal a finished list.
 */
#include "App/CollectItemHistory/CollectEventCollectItemHistoryController.h"

#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/UI.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CollectItemHistory
{

namespace UnixTime = Vestra::Utilities::UnixTime;

namespace
{

constexpr char SceneBgm[] = "ItemHistory";
constexpr char DefaultBgm[] = "1002";

}

void CollectEventItemHistoryCell::SetUp(const Common::Api::CollectItemHistory::HistoryInfo& info)
{
    titleText->SetText(info.history_text);
    dateText->SetText(
        UnixTime::DateTimeToFormat(info.history_date, languageManager->LocalizeText(LocalizeKey::TimeFormat)));
    // The values go in as from, to and count, and the localized format has to use them in that
    // order.
    countText->SetText(languageManager->Format(LocalizeKey::Format, std::to_string(info.history_from),
                                               std::to_string(info.history_to), std::to_string(info.history_count)));
}

Routine CollectEventCollectItemHistoryController::Initialize()
{
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();

    Common::Api::CollectEventHistoryRequest request;
    co_await request.Request(collectEventManager->eventCd);
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    // The response is fetched from the manager, not from the request, so this must come after the
    // success check.
    collectItemHistory = apiRequestManager->Get<Common::Api::CollectItemHistory>();

    const auto event = collectEventManager->collectEvent;
    headerController->SetUpHeaderUI(
        languageManager->Format(LocalizeKey::Title, event ? event->collect_item_name : std::string()));
    commonUIManager->ShowHeaderFooter();

    cellTemplate->Owner()->SetActive(false);
    const auto& history = collectItemHistory.history;
    // The shorter of the list and MaxNum decides: 3 entries make 3 cells if the limit allows, and
    // an empty history makes none.
    for (std::size_t index = 0; index < std::min(history.size(), MaxNum); ++index)
    {
        const Ref<CollectEventItemHistoryCell> cell = Instantiate(cellTemplate, content);
        cell->Owner()->SetActive(true);
        cell->SetUp(history[index]);
    }

    collectEventManager->PlaySceneBgm(SceneBgm, DefaultBgm);
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
}

}
