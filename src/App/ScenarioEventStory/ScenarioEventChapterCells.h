#pragma once

#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/ScenarioEventStory/ScenarioEventUserChapterStatus.h"
#include "Engine/Render/Material.h"

#include <functional>

namespace App::ScenarioEventStory
{

/// One chapter row of the list, over its state. At most one item of a list shows the prompt.
struct ScenarioEventChapterCellItem
{
    ScenarioEventChapterCellItem(const ScenarioEventUserChapterStatus& status, bool isSelectingRoute)
        : Status(&status), IsSelectingRoute(isSelectingRoute)
    {
    }

    bool IsPromptVisible = false;
    const ScenarioEventUserChapterStatus* Status;
    bool IsSelectingRoute;
};

/// What every row of the event chapter list has: a button, the prompt, a guard on locked rows and the grey look.
class ScenarioEventCellBase : public Component
{
public:
    enum class SelectToggle
    {
        Inactive,
        Active
    };

    using ChapterCallback = std::function<void(const ScenarioEventUserChapterStatus&)>;

    void ShowPrompt(bool show);

    Ref<SceneObject> disableTarget;
    MaterialPtr disableMaterial;
    Ref<CommonButton> cellButton;
    Ref<SwitchToggle> selectToggle;
    Ref<SceneObject> allGuardCollider;
    Ref<SceneObject> newMark;

protected:
    void SetGrey(bool isGrey);

    Inject<LanguageManager> languageManager;
};

/// A chapter of a scenario, rookie or archive event.
class ScenarioEventChapterViewCell : public ScenarioEventCellBase
{
public:
    enum class MissionStatusToggle
    {
        InactiveParameter,
        ActiveParameter,
        ClearParameter,
        RookieInactiveParameter,
        RookieActiveParameter,
        RookieClearParameter
    };

    /// The mission icon's look for the chapter; none without a mission.
    static std::optional<MissionStatusToggle> MissionIconOf(const ScenarioEventUserChapterStatus& status,
                                                            bool isScenarioEvent);

    /// `isScenarioEvent` is false in rookie events, whose mission icons differ.
    void UpdateContent(const ScenarioEventChapterCellItem& item, bool isScenarioEvent);
    void SetSelectedCallback(ChapterCallback callback) { onChapterSelected = std::move(callback); }
    void OnTap();
    const ScenarioEventUserChapterStatus* ChapterStatus() const { return status; }

    Ref<CommonUI::ChapterToggle> chapterToggle;
    Ref<SwitchToggle> missionIconToggle;
    Ref<CommonUI::StoryProgressGauge> progressGauge;

private:
    const ScenarioEventUserChapterStatus* status = nullptr;
    bool isSelectingRoute = false;
    ChapterCallback onChapterSelected;
};

/// A chapter of a partner event, opened with event points.
class ScenarioEventPartnerChapterViewCell : public ScenarioEventCellBase
{
public:
    struct LocalizeKey
    {
        static constexpr const char* DisableTextPoint = "SCENARIO_EVENT_STORY_LIST_DISABLE_TEXT_POINT";
        static constexpr const char* DisableTextClear = "SCENARIO_EVENT_STORY_LIST_DISABLE_TEXT_CLEAR";
        static constexpr const char* PointModalTitle = "SCENARIO_EVENT_STORY_LIST_POINT_MODAL_TITLE";
        static constexpr const char* PointModalMessage = "SCENARIO_EVENT_STORY_LIST_POINT_MODAL_MESSAGE";
        static constexpr const char* PointModalButton = "SCENARIO_EVENT_STORY_LIST_POINT_MODAL_BUTTON";
        static constexpr const char* ClearModalTitle = "SCENARIO_EVENT_STORY_LIST_CLEAR_MODAL_TITLE";
        static constexpr const char* ClearModalMessage = "SCENARIO_EVENT_STORY_LIST_CLEAR_MODAL_MESSAGE";
    };

    void UpdateContent(const ScenarioEventChapterCellItem& item);
    void SetSelectedCallback(ChapterCallback callback) { onChapterSelected = std::move(callback); }
    void SetReadCallback(ChapterCallback callback) { onChapterRead = std::move(callback); }
    void StorySelected();
    void OnRead();
    const ScenarioEventUserChapterStatus* ChapterStatus() const { return status; }

    Ref<CommonText> titleText;
    Ref<CommonText> situationText;
    Ref<CommonText> disableText;
    Ref<SceneObject> lockIcon;
    Ref<CommonButton> readButton;

private:
    Inject<Common::UI::TextModalController> textModal;
    Inject<ICommonUIManager> commonUIManager;
    const ScenarioEventUserChapterStatus* status = nullptr;
    ChapterCallback onChapterSelected;
    ChapterCallback onChapterRead;
};

/// An epilogue under the chapters: replayed once bought, else offered in the shop.
class ScenarioEventEpilogueViewCell : public ScenarioEventCellBase
{
public:
    static constexpr const char* Epilogue = "EPILOGUE";

    void SetUp(const std::string& title, bool isEnabled, Action action);

    Ref<CommonUI::ChapterToggle> chapterToggle;
    Ref<CommonText> textTitle;

private:
    Action onTap;
};

Node ScenarioEventChapterCellLayout(ScenarioEventChapterViewCell& c);
Node ScenarioEventPartnerChapterCellLayout(ScenarioEventPartnerChapterViewCell& c);
Node ScenarioEventEpilogueCellLayout(ScenarioEventEpilogueViewCell& c);

}
