#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

#include <string_view>

/// The fever schedule of an event's home page: the fevers that run by the clock with their periods, then those that
/// come with a visit or with what the player has reached. Each kind of event says it in its own words.
namespace App::CommonUI::FeverSchedule
{

/// A fever as the schedule lists it.
struct Fever
{
    enum class Kind
    {
        /// A window by the clock.
        Scheduled,
        /// Comes with a visit, or with joining.
        Access,
        /// Comes with points, or with a level.
        Requirement
    };

    Kind kind = Kind::Scheduled;
    /// The multiplier, which names the fever's mark.
    int coefficient = 1;
    std::int64_t startedAt = 0;
    std::int64_t endedAt = 0;
    /// What a requirement fever asks for.
    int requirement = 0;
};

/// String keys of one kind of event.
struct Texts
{
    std::string_view title, periodFormat, timeFormat, timingTitle;
    std::string_view accessRow;
    /// Formatted with the fever's requirement.
    std::string_view requirementRow;
    std::string_view accessAttention, requirementAttention, timingAttention;
    /// The line above the list, renewed on every showing; none where empty.
    std::string_view information = {};
    /// Hides the schedule list when no fever runs by the clock.
    bool hidesEmptySchedule = false;
};

/// One fever: its multiplier's mark and when or how it comes.
class FeverScheduleCell : public Component
{
public:
    /// Goes through the string table like a key; with no entry the key itself is the format.
    static constexpr char FeverIconName[] = "event_story_icon_fever{0}";

    /// A window by the clock.
    void SetUp(int coefficient, std::int64_t startedAt, std::int64_t endedAt);
    void SetUp(int coefficient, const std::string& text);
    void SetUpAcs(int coefficient);
    /// A fever that needs `point`, in the words of the kind: points, or a party level.
    void SetUpEmp(int coefficient, int point);

    Ref<AtlasImage> feverIcon;
    Ref<CommonText> scheduleText;
    /// Those of the dialog that made the row.
    const Texts* texts = nullptr;

private:
    Inject<LanguageManager> language;
};

class FeverScheduleModalContent : public Component
{
public:
    Ref<SceneObject> cellParent;
    Ref<CommonText> informationText;
    Ref<SceneObject> feverTiming;
    Ref<SceneObject> timingCellParent;
    Ref<CommonText> attentionText;
};

class FeverScheduleModalController : public Component
{
public:
    /// The rows are built on the first showing; later showings show them again.
    void Show(const std::vector<Fever>& fevers, const Texts& texts);

    Ref<FeverScheduleCell> cellBase;
    Ref<FeverScheduleModalContent> modalContent;

protected:
    /// The dialog of a kind's own controller, named `name`.
    static Node MakeAs(std::shared_ptr<FeverScheduleModalController> controller, std::string_view name,
                       const Texts& texts);

private:
    void BuildRows(const std::vector<Fever>& fevers, const Texts& texts);
    Ref<FeverScheduleCell> AddRow(Ref<SceneObject> parent, const Texts& texts);

    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    bool isFirst = true;
};

}
