#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Ranking.h"
#include "App/Common/Events/ScenarioEventBaseManager.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

#include <optional>

namespace App::Common::Events
{
class CommonEventManager;
}

// How far the player has read each route of the current story event: its endings, love points and, in a partner event,
// the partner's ranking. The route cell and the love-point gauge serve other event screens too.
namespace App::CommonUI
{

class StoryProgressGauge;
class SwitchToggle;

/// A love-point bar and its number.
class ScenarioEventLovePointGauge : public Component
{
public:
    /// A heart, the bar and the points: the one look of every love-point gauge.
    static Node Make();

    /// `maxPoint` is above 0.
    void ShowLovePoint(int point, int maxPoint);

    Ref<Image> barImage;
    Ref<CommonText> pointText;
};

/// One ending of a route: its name, its look, a lock until it opens and a mark once cleared.
class ScenarioEventEndingIcon : public Component
{
public:
    using EndingIconType = Common::Events::ScenarioEventBaseManager::EndingIconType;

    static constexpr char endNameOldValueKeyword[] = "SCENARIO_EVENT_PROGRESS_END_NAME_OLD_VALUE_KEYWORD";
    static constexpr char endNameNewValueKeyword[] = "SCENARIO_EVENT_PROGRESS_END_NAME_NEW_VALUE_KEYWORD";

    void SetupIcon(const std::string& endName, EndingIconType endingIconType, bool isOpen, bool isClear);

    Ref<CommonText> endNameText;
    Ref<SwitchToggle> iconToggle;
    Ref<SceneObject> lockObject;
    Ref<SceneObject> clearObject;

private:
    Inject<LanguageManager> language;
};

/// One route. Any view may be missing from a cell's template, and is then left alone.
class ScenarioEventStoryProgressCell : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char RankingRankLabel[] = "SCENARIO_EVENT_RANKING_RANK_LABEL";
        static constexpr char RankingOutsideRange[] = "SCENARIO_EVENT_RANKING_OUTSIDE_RANGE";
        static constexpr char NumComma[] = "NUM_COMMA";
        static constexpr char PartnerRankingTitleText[] = "SCENARIO_EVENT_PROGRESS_MODAL_PARTNER_RANKING_TITLE_TEXT";
    };

    using RankInfo = Common::Api::EventRankingPartnerStatus::RankInfo;

    /// What a cell's template holds.
    struct Look
    {
        bool twoCharacters = false;
        bool lovePoint = false;
        bool partner = false;
    };

    static Node Make(Look look);

    /// `eventCharaCdB` is empty for a route of one character; without a story list nothing counts as cleared.
    Routine SetupCell(std::string routeName, std::string eventRouteCd, std::string eventCharaCdA,
                      std::string eventCharaCdB, std::optional<Common::Api::EventStoryList> eventStoryList,
                      bool isViewSelectIcon);
    Routine SetupPartnerCell(std::string routeName, std::string eventRouteCd, std::string eventCharaCd,
                             std::optional<Common::Api::EventStoryList> eventStoryList,
                             std::optional<RankInfo> rankInfo, Common::Api::CharaMst charaMst);

    Ref<CommonText> routeNameText;
    Ref<SceneObject> selectIcon;
    Ref<StoryProgressGauge> storyProgressGauge;
    Ref<RawImage> thumbnailA;
    Ref<RawImage> thumbnailB;
    Ref<ScenarioEventEndingIcon> endingIconA;
    Ref<ScenarioEventEndingIcon> endingIconB;
    Ref<ScenarioEventEndingIcon> endingIconC;
    Ref<ScenarioEventLovePointGauge> lovePointGaugeA;
    Ref<ScenarioEventLovePointGauge> lovePointGaugeB;
    Ref<CommonText> pointText;
    Ref<CommonText> rankingText;
    Ref<CommonText> rankingTitleText;
    Ref<SceneObject> rankingObject;
    Ref<SceneObject> clearIcon;

private:
    Routine LoadThumbnail(Ref<RawImage> target, std::string eventCharaCd);
    void ShowLovePoint(Ref<ScenarioEventLovePointGauge> gauge, const std::string& eventCharaCd,
                       const std::optional<Common::Api::EventStoryList>& eventStoryList) const;
    bool IsPlayingRoute(const std::string& eventRouteCd) const;

    Inject<PackageDataManager> packages;
    Inject<Common::Events::CommonEventManager> events;
    Inject<LanguageManager> language;
};

class ScenarioEventStoryProgressModalContent : public Component
{
public:
    Ref<SceneObject> cellParent;
    Ref<CommonText> rankingText;
    /// Named as the kind of event names its points.
    Ref<CommonText> pointLabelText;
    Ref<CommonText> pointText;
    Ref<CommonText> lovePtLabelText;
    Ref<SceneObject> partnerObject;
    Ref<CommonText> clearCountText;
    Ref<CommonText> rateText;
};

/// Every route of the current event with its progress, the player's points and rank; built on the first opening.
class ScenarioEventStoryProgressModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char ModalTitle[] = "SCENARIO_EVENT_PROGRESS_MODAL_TITLE";
        static constexpr char NumComma[] = "NUM_COMMA";
    };

    static Node Make();

    /// The partner status is for partner events only.
    Routine SetupToShow(std::optional<Common::Api::EventStoryList> eventStoryList,
                        std::optional<Common::Api::EventRankingPartnerStatus> eventRankingPartnerStatus,
                        Common::Api::CharaMst charaMst);

    Ref<ScenarioEventStoryProgressCell> cellBaseNormal;
    Ref<ScenarioEventStoryProgressCell> cellBaseNormalLovePoint;
    Ref<ScenarioEventStoryProgressCell> cellBaseVs;
    Ref<ScenarioEventStoryProgressCell> cellBaseVsLovePoint;
    Ref<ScenarioEventStoryProgressCell> cellBaseGroup;
    Ref<ScenarioEventStoryProgressCell> cellBasePartner;
    Ref<ScenarioEventStoryProgressModalContent> modalContent;

private:
    Routine BuildCells(std::optional<Common::Api::EventStoryList> eventStoryList,
                       std::optional<Common::Api::EventRankingPartnerStatus> eventRankingPartnerStatus,
                       Common::Api::CharaMst charaMst);
    void FillSummary(const std::optional<Common::Api::EventStoryList>& eventStoryList);
    Ref<ScenarioEventStoryProgressCell> AddCell(const Ref<ScenarioEventStoryProgressCell>& base) const;

    Inject<Common::Events::CommonEventManager> events;
    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    bool isFirstInitFlg = true;
};

}

namespace App
{
using CommonUI::ScenarioEventLovePointGauge;
using CommonUI::ScenarioEventStoryProgressCell;
using CommonUI::ScenarioEventStoryProgressModalController;
}
