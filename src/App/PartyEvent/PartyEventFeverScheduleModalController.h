#pragma once

#include "App/Common/Api/Response/Party.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::PartyEvent
{

/// One fever: its multiplier's mark and when or how it comes.
class PartyEventFeverScheduleCell : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char PeriodFormat[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_PERIOD_FORMAT";
        static constexpr char TimeFormat[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT";
        static constexpr char AcsText[] = "PARTY_EVENT_PROMOTE_FEVER_MODAL_ACS_TEXT";
        static constexpr char LevelText[] = "PARTY_EVENT_PROMOTE_FEVER_MODAL_LEVEL_TEXT";
    };

    static constexpr char FeverIconName[] = "event_story_icon_fever{0}";

    void SetUp(int coefficient, std::int64_t startedAt, std::int64_t endedAt);
    void SetUp(int coefficient, const std::string& text);
    void SetUpAcs(int coefficient);
    void SetUpLevel(int coefficient, int level);

    Ref<AtlasImage> feverIcon;
    Ref<CommonText> scheduleText;

private:
    Inject<LanguageManager> language;
};

class PartyEventFeverScheduleModalContent : public Component
{
public:
    Ref<SceneObject> cellParent;
    Ref<SceneObject> feverTiming;
    Ref<SceneObject> timingCellParent;
    Ref<CommonText> attentionText;
};

/// The party event's fevers: the windows by the clock with their periods, then those that come with joining or with a
/// party level. Item fevers are left out.
class PartyEventFeverScheduleModalController : public Component
{
public:
    using Fever = Common::Api::PartyMst::PartyEvent::Fever;

    struct LocalizeKey
    {
        static constexpr char ModalTitle[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TITLE";
        static constexpr char AcsAttentionText[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_ACS_ATTENTION_TEXT";
        static constexpr char EmpAttentionText[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT";
        static constexpr char TimingAttentionText[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIMING_ATTENTION_TEXT";
    };

    static Node Make();

    /// The rows are built on the first call; later calls show them again.
    void SetupToShow(const std::vector<Fever>& feverList);

    Ref<PartyEventFeverScheduleCell> cellBase;
    Ref<PartyEventFeverScheduleModalContent> modalContent;

private:
    void BuildRows(const std::vector<Fever>& feverList);
    Ref<PartyEventFeverScheduleCell> AddRow(Ref<SceneObject> parent);

    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    bool isFirst = true;
};

}
