#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Ranking/EventRankingViews.h"
#include "Engine/Text/TextStyle.h"

#include <optional>

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::Ranking
{

/// One character's ranking of an event: the character's standing picture and name, the character's rank and figure,
/// and the pages of the players who ranked for it. The event kinds differ in their manager, their request and what
/// `Detail` names.
template <class EventManager>
class EventRankingCharaDetailScene : public Component
{
public:
    void OnClickRightButton() { view.pager->OnClickRightButton(); }
    void OnClickLeftButton() { view.pager->OnClickLeftButton(); }
    void OnClickBorderButton() { view.pager->OnClickBorderButton(); }

    EventRankingDetailView view;

protected:
    /// What the kind says of the character ranked in its current event. Empty keys keep the template's texts.
    struct Detail
    {
        std::string eventCode;
        std::string charaCd;
        CommonUI::Ranking::RankingFamily family;
        std::string_view titleKey;
        std::string_view pointLabelKey;
        std::string_view cellCountLabelKey;
        std::string_view cautionKey;
        /// While the ranking outlives the play.
        std::string_view endCautionKey;
        std::optional<TextAnchor> endCautionAlignment;
    };

    /// What the ranking's answer says.
    struct Standing
    {
        int rank = 0;
        bool isRankedIn = false;
        std::string countText;
        std::vector<CommonUI::Ranking::RankingRowData> rows;
        std::vector<CommonUI::Ranking::RankingRowData> borderRows;
    };

    void OnStart() override { this->StartRoutine(Initialize()); }

    /// None when the kind has no current event.
    virtual std::optional<Detail> FindDetail() = 0;
    /// Fills `standing` only when the request has succeeded; otherwise its notice takes over.
    virtual Routine RequestRanking(Detail detail, std::shared_ptr<std::optional<Standing>> standing) = 0;
    /// The header's back button.
    virtual void Back() = 0;

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<LanguageManager> language;
    Inject<EventManager> events;

private:
    Routine Initialize();
    void ShowStanding(const Detail& detail, const Standing& standing);

    Inject<PackageDataManager> packages;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    const std::vector<Package> packageList{Package::TextureCard, Package::TextureTitle};
};

}
