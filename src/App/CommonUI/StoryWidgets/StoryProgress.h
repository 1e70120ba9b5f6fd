#pragma once

#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Core/Math.h"

// Where the reader is: which chapter, and which of its tickets.
namespace App::CommonUI
{

Color ColorOf(RouteType::Route route);

/// A chapter's label, in its route's look.
class ChapterToggle : public Component
{
public:
    static Node Make();

    void SetToggle(RouteType::Route route) { SetToggle(static_cast<int>(route)); }
    void SetToggle(int index) { chapterToggle->SetIndex(index); }
    /// Writes the look that is shown, so choose that first.
    void SetText(std::string text);

    Ref<SwitchToggle> chapterToggle;
    std::vector<Ref<CommonText>> listText;
};

/// One ticket's stop on the gauge.
class StoryProgressPointer : public Component
{
public:
    enum class ActiveToggle
    {
        Inactive,
        Active,
        Current,
        InactiveLoveMission,
        ActiveLoveMission,
        CurrentLoveMission
    };

    static constexpr float PointerFromAlpha = 1;

    void SetPointer(ActiveToggle state);
    void SetPointerText(std::string text);

    Ref<SwitchToggle> pointerToggle;
    Ref<CommonText> pointerText;
    std::vector<Ref<CanvasGroup>> currentPointerList;

protected:
    void OnCreated() override;
};

class StoryProgressGauge : public Component
{
public:
    static constexpr int NoLoveMissionProgression = -1;
    static constexpr int TicketsInChapter = 5;

    /// 48 high, and any width from 50 a pointer.
    static Node Make(int pointerCount = TicketsInChapter);

    /// A progression beyond the last ticket is a chapter read through. The list names the tickets with a love mission.
    void SetCurrentPosition(int progression, bool isSelectingRoute = false,
                            const std::vector<int>& missionProgressionList = {});
    void SetCompleteTextActive(bool isActive) { completeText->SetActive(isActive); }

    Ref<Image> progressGaugeImage;
    std::vector<Ref<StoryProgressPointer>> pointerImageList;
    Ref<SceneObject> completeText;
};

/// A chapter's label beside its gauge, or beside an epilogue's title.
class StoryProgressChapter : public Component
{
public:
    static Node Make();

    void Setup(std::string chapterToggleText, RouteType::Route route, int progression, bool isSelectingRoute = false,
               const std::vector<int>& missionOrderNoList = {}, const std::string& epilogueTitle = {});

    Ref<StoryProgressGauge> progressGauge;
    Ref<ChapterToggle> chapterToggle;
    Ref<CommonText> textTitle;
};

}

namespace App
{
using CommonUI::ChapterToggle;
using CommonUI::StoryProgressChapter;
using CommonUI::StoryProgressGauge;
using CommonUI::StoryProgressPointer;
}
