/*
 * Declares the record that a confirm dialog is opened with, the answers it can give, and the
 * dialogs themselves. A caller fills the record and passes it to `Open`; a derived dialog supplies
 * its own part through `OnOpen`. A button press does not act by itself: the base asks the derived
 * class which result its button stands for and raises that on `onClick`, so the listener decides
 * what follows. The `Ref` slots are filled by the layouts, and a layout may leave some of them
 * unset.
 */
#pragma once

#include "App/CommonUI/StoryWidgets/LovePointGauge.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/StoryScene/Dialogs/ModalItemInfo.h"
#include "Engine/Core/Event.h"

// What the dialogs of `ConfirmModalController` show inside their frame.
namespace App::StoryScene
{

// A declaration is enough here, since the class is only named inside a `Ref`. Code that calls into
// the panel has to include its header.
class ItemInfo;

enum class ConfirmModalResult
{
    Play,
    PlayByPoint,
    PlayByKey,
    Purchase,
    Cancel,
    ResumeFromTop,
    Resume,
    GotoTitle,
    ConfirmMission
};

using ConfirmModalEvent = Event<ConfirmModalResult>;

// The defaults describe a dialog with nothing to show: -1 marks a count that was not given,
// because 0 is a real holding. `verifyResult` starts as `NotEnough`, so a record whose cost was
// not checked does not pass for one that can be paid.
struct ConfirmModalData
{
    int chapterNo = 0;
    int sceneNo = 0;
    std::string routeType;
    Chapter::Need cost;
    /// With all three negative, the holdings are not shown. The tickets include the limited ones.
    int ticket = -1, key = -1, point = -1;
    /// The free tickets.
    int currentAmount = 0;
    std::optional<ModalItemInfo> letter, card;
    std::string decidingRoute;
    CostResult verifyResult = CostResult::NotEnough;
    Action reOpenCallback;
    std::string chapterToggleText;
    RouteType::Route routeTypeRoute = RouteType::Route::Common;
    int lovePMax = -1;
    std::string epilogueTitle;
    std::string povStoryTicketCd;
    /// The tickets that carry a love mission.
    std::vector<int> missionOrderNoList;
};

class ConfirmModalBase : public Component
{
public:
    void Open(const ConfirmModalData& data);
    // The result is asked for at the click, not stored at opening, so an override may answer from
    // its state at that moment.
    void OnOkButtonClicked() { onClick.Raise(GetResultForOk()); }
    void OnCancelButtonClicked() { onClick.Raise(GetResultForCancel()); }

    ConfirmModalEvent onClick;

    Ref<SceneObject> storyUserItems;
    Ref<CommonText> ticketQtText;
    Ref<CommonText> pointQtText;
    Ref<CommonText> keyQtText;
    Ref<CommonText> messageText;
    Ref<SceneObject> chapterGaugeObject;
    // The same gauge as `chapterGaugeObject`: this slot gives its component, the other its scene
    // object.
    Ref<StoryProgressChapter> progressChapter;
    // A variant may lack these.
    Ref<ItemInfo> itemInfo;
    Ref<LovePointGauge> lovePointGauge;
    Ref<CommonText> routeWarningText;

protected:
    virtual void OnOpen(const ConfirmModalData& data) = 0;
    virtual ConfirmModalResult GetResultForOk() const = 0;
    virtual ConfirmModalResult GetResultForCancel() const { return ConfirmModalResult::Cancel; }

    Inject<LanguageManager> language;

private:
    void SetHoldings(const ConfirmModalData& data);
    void SetItemInfo(const ConfirmModalData& data);
    void SetDecidingRouteInfo(std::string_view decidingRoute);
};

/// For every cost result.
class StoryListPlayModal : public ConfirmModalBase
{
public:
    // The values follow the order of the icons in the layout's `CostRow`: `Ticket` is 0 and `Dia`
    // is 1. Change both together.
    enum class CostToggleIndex
    {
        Ticket,
        Dia
    };

    static Node Make();

    Ref<SceneObject> costRow;
    Ref<CommonText> costUsageText;
    Ref<CommonText> itemAmountText;
    Ref<SwitchToggle> costToggle;
    Ref<RawImage> povBanner;

protected:
    void OnOpen(const ConfirmModalData& data) override;
    ConfirmModalResult GetResultForOk() const override { return ConfirmModalResult::Play; }

private:
    std::string StoryName(const ConfirmModalData& data) const;
    std::optional<std::string> Message(const ConfirmModalData& data) const;
    void ShowCost(CostToggleIndex currency, std::string_view labelKey, int amount);
    void ShowPovBanner(const std::string& ticketCd);
    void OnPovBannerLoaded(TexturePtr texture);

    Inject<PackageDataManager> packages;
};

/// For resuming, and for the missions that block the story.
class StoryListResumeModal : public ConfirmModalBase
{
public:
    static Node Make();

    // Takes the type from the mission and treats it as no scenario event. Call the other overload
    // to say otherwise.
    void SetMissionName(const IMissionInfo& mission) { SetMissionName(mission.type, false); }
    void SetMissionName(MissionGroupCd type, bool isScenarioEvent);

protected:
    void OnOpen(const ConfirmModalData& data) override;
    ConfirmModalResult GetResultForOk() const override { return ConfirmModalResult::Resume; }
    // The second button is also a way into the story, not a refusal: `OnCancelButtonClicked`
    // raises `ResumeFromTop` here, so a listener must not take that button for `Cancel`.
    ConfirmModalResult GetResultForCancel() const override { return ConfirmModalResult::ResumeFromTop; }
};

/// One of the four results that are about a point-of-view story.
bool IsPovResult(CostResult result);

}
