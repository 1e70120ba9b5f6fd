#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::ScenarioEvent
{

/// One fever: its multiplier's mark and when or how it comes.
class ScenarioEventFeverScheduleCell : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char PeriodFormat[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_PERIOD_FORMAT";
        static constexpr char TimeFormat[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT";
        static constexpr char AcsText[] = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_ACS_TEXT";
        static constexpr char EmpText[] = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_EMP_TEXT";
        static constexpr char RookieEmpText[] = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_ROOKIE_EMP_TEXT";
    };

    static constexpr char FeverIconName[] = "event_story_icon_fever{0}";

    void SetUp(int coefficient, std::int64_t startedAt, std::int64_t endedAt);
    void SetUp(int coefficient, const std::string& text);
    void SetUpAcs(int coefficient);
    void SetUpEmp(int coefficient, int point);
    void SetUpRookieEmp(int coefficient, int point);

    Ref<AtlasImage> feverIcon;
    Ref<CommonText> scheduleText;

private:
    Inject<LanguageManager> language;
};

class ScenarioEventFeverScheduleModalContent : public Component
{
public:
    Ref<SceneObject> cellParent;
    Ref<CommonText> informationText;
    Ref<SceneObject> feverTiming;
    Ref<SceneObject> timingCellParent;
    Ref<CommonText> attentionText;
};

/// The fevers of a story event: those that run by the clock with their periods, then those that come with a visit or
/// with points. A rookie event's periods count from the player's own start.
class ScenarioEventFeverScheduleModalController : public Component
{
public:
    using Fever = Common::Api::EventMst::ScenarioEvent::Fever;

    struct LocalizeKey
    {
        static constexpr char ModalTitle[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TITLE";
        static constexpr char InformationText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_INFOMATION_TEXT";
        static constexpr char RookieInformationText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ROOKIE_INFOMATION_TEXT";
        static constexpr char AcsAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ACS_ATTENTION_TEXT";
        static constexpr char EmpAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT";
        static constexpr char RookieEmpAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ROOKIE_EMP_ATTENTION_TEXT";
        static constexpr char TimingAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TIMING_ATTENTION_TEXT";
    };

    static Node Make();

    void SetupToShow(const std::vector<Fever>& feverList);
    void SetupToShowFromRookie(const std::vector<Fever>& feverList, std::int64_t startedAt);

    Ref<ScenarioEventFeverScheduleCell> cellBase;
    Ref<ScenarioEventFeverScheduleModalContent> modalContent;

private:
    /// What the rookie event does differently.
    struct Variant
    {
        std::int64_t startedAt = 0;
        bool isRookie = false;
    };

    void Setup(const std::vector<Fever>& feverList, Variant variant);
    void BuildRows(const std::vector<Fever>& feverList, Variant variant);
    Ref<ScenarioEventFeverScheduleCell> AddRow(Ref<SceneObject> parent);

    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    bool isFirst = true;
};

}
