/*
 * Runs the screen for one character's event ranking, shared by two kinds of event through a
 * template on their manager. The derived class supplies the event's details, the request and the
 * way back; Initialize calls these hooks in a fixed order and fills the widgets from what they
 * return. A missing event or a failed request ends the routine before the pages are built.
 */
#include "App/Ranking/EventRankingCharaDetailScene.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace
{

constexpr char DefaultBgm[] = "1002";

// An empty key gives an empty text without asking the language manager.
std::string TextOf(LanguageManager& language, std::string_view key)
{
    return key.empty() ? std::string() : language.LocalizeText(key);
}

}

// The order matters: the details decide which character to load and what to request, and the
// request must have succeeded before the standing or the pages can be filled.
template <class EventManager>
Routine EventRankingCharaDetailScene<EventManager>::Initialize()
{
    ui->InputNG();
    // A server-driven action may open the screen before any event has been chosen.
    const std::optional<Detail> detail = FindDetail();
    if (!detail)
    {
        events->ShowEventEndedError();
        co_return;
    }
    co_await sceneManager->UnloadScenes();

    // The standing picture first, so that it is ready when the screen fades in.
    if (!detail->charaCd.empty())
    {
        view.characterViewController->Show(detail->charaCd, EyeBlinkState::AlwaysOpened);
        // Show only starts the loading, so the routine waits here until the controller reports
        // ready.
        co_await Until([this] { return view.characterViewController->IsReady(); });
    }
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    // Shared with the derived class's coroutine, which fills it in. The optional inside is how
    // failure is told: still empty after the wait means no answer.
    const auto standing = std::make_shared<std::optional<Standing>>();
    co_await RequestRanking(*detail, standing);
    if (!*standing)
        co_return; // The request layer's notice takes over.
    ShowStanding(*detail, **standing);

    const auto cardMst = std::make_shared<const Common::Api::CardMst>(api->Get<Common::Api::CardMst>());
    const auto titleMst = std::make_shared<const Common::Api::TitleMst>(api->Get<Common::Api::TitleMst>());
    // The rows are moved out of the standing, so its lists must not be read after this call.
    // ShowStanding has already run and uses only the other fields.
    co_await view.pager->SetupRanking({.family = detail->family,
                                       .rows = std::move((*standing)->rows),
                                       .borderRows = std::move((*standing)->borderRows),
                                       .cardMst = cardMst,
                                       .titleMst = titleMst,
                                       .isNoRanking = events->IsEventRankingCountingActive(),
                                       .countLabel = TextOf(*language, detail->cellCountLabelKey)});

    header->SetUpHeaderUI(TextOf(*language, detail->titleKey),
                          {.backButtonCb = Bind(this, &EventRankingCharaDetailScene::Back)});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    events->PlaySceneBgm("Ranking", DefaultBgm);
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

template <class EventManager>
void EventRankingCharaDetailScene<EventManager>::ShowStanding(const Detail& detail, const Standing& standing)
{
    const auto charaMst = api->Get<Common::Api::CharaMst>();
    if (const auto* chara = charaMst.GetByCharaCd(detail.charaCd))
        view.charaNameText->SetText(chara->chara_fullname);
    // The final true makes a negative rank count as unranked: rank -1 gives the outside-range text
    // even when isRankedIn is set.
    view.myRankText->SetText(
        CharaRankText(*language, events->IsEventRankingCountingActive(), standing.rank, standing.isRankedIn, true));
    view.myLovePoint->SetText(standing.countText);
    if (!detail.pointLabelKey.empty())
        view.myPointLabel->SetText(language->LocalizeText(detail.pointLabelKey));

    // True once play has ended but the ranking is still open. It picks endCautionKey over
    // cautionKey; if the picked key is empty, the widget keeps its text and doesn't fall back to
    // the other key.
    const bool isRankingOnly = !events->IsEventActive() && events->IsEventRankingActive();
    if (const std::string_view caution = isRankingOnly ? detail.endCautionKey : detail.cautionKey; !caution.empty())
        view.cautionText->SetText(language->LocalizeText(caution));
    if (isRankingOnly && detail.endCautionAlignment)
        view.cautionText->SetAlignment(*detail.endCautionAlignment);
}

// The template's bodies live in this .cpp, so each manager type must be instantiated here; a
// further kind of event needs its own line or it won't link.
template class EventRankingCharaDetailScene<Common::Events::CollectEventManager>;
template class EventRankingCharaDetailScene<Common::Events::CommonEventManager>;

}
