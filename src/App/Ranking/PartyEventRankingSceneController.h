#pragma once

#include "App/Common/Api/Response/Party.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/Ranking/RankingListView.h"

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::Ranking
{

/// The party event's players by party points: the own rank and total, the pages and the border rows.
class PartyEventRankingSceneController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Title[] = "PARTY_EVENT_RANKING_TITLE";
        static constexpr char CollectEventRankingPageText[] = "PARTY_EVENT_RANKING_PAGE_TEXT";
    };

    Ref<CommonText> myRankText;
    Ref<CommonText> myLovePoint;
    Ref<SceneObject> infomationText;
    Ref<CommonUI::Ranking::RankingPager> pager;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    /// Opened without a current event, the first one whose ranking still shows becomes it.
    Routine FindEvent();

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<SystemSoundManager> sound;
    Inject<Common::Events::PartyEventManager> partyEvents;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    const std::vector<Package> packageList{Package::TextureCard, Package::TextureTitle};
    std::string eventCode;
};

Node PartyEventRankingLayout(PartyEventRankingSceneController& c);

}
