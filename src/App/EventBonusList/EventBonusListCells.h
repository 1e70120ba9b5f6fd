#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Core/Component.h"

namespace App::EventBonusList
{

/// One reward of a bonus row.
class EventBonusListAnyCell : public Component
{
public:
    /// While a cell reaches between these heights from the display's middle its contents show; elsewhere all children
    /// but the first are hidden, so that cells far out of view draw nothing.
    static constexpr float VisibleTop = 350;
    static constexpr float VisibleBottom = -400;

    static bool IsInVisibleBand(float worldY) { return worldY > VisibleBottom && worldY < VisibleTop; }
    /// A cell shows as soon as a part of it enters the band, so that none shows empty in view.
    static bool IsInVisibleBand(float bottom, float top) { return top > VisibleBottom && bottom < VisibleTop; }

    Ref<RawImage> thumbnailImage;
    Ref<SceneObject> completeImageObject;
    Ref<CommonText> itemNameText;
    Ref<CommonText> itemNumText;
    Ref<CommonText> rarityValueText;
    Ref<CommonText> charmValueText;
    Ref<CommonText> itemDescriptionText;
    Ref<CommonText> playButtonText;
    Ref<CommonButton> playButton;
    Ref<SceneObject> storyIconObject;
    /// Whether it keeps its contents hidden out of the band.
    bool hidesOutsideBand = false;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Every child but the first.
    void HindContent() { SetContentActive(false); }
    void ShowContent() { SetContentActive(true); }
    void SetContentActive(bool isActive);

    bool isContentShown = true;
};

/// One bonus: its label, its description or early block, its picture and a cell for each reward.
class EventBonusListRootCell : public Component
{
public:
    Ref<SceneObject> bonusLabel;
    /// The bonus star, then each kind of ending's emblem.
    Ref<SwitchToggle> bonusEmblem;
    Ref<CommonText> bonusLabelText;
    Ref<SceneObject> spaceObject;
    Ref<SceneObject> startDashDescriptionObject;
    Ref<CommonText> startDashDescriptionText;
    Ref<CommonText> startDashLimitText;
    Ref<SceneObject> bonusDescriptionObject;
    Ref<CommonText> bonusDescriptionText;
    Ref<SceneObject> nonDescriptionObject;
    Ref<RawImage> bonusBannerImage;
    Ref<EventBonusListAnyCell> cellWithParam;
    Ref<EventBonusListAnyCell> cellNormal;
    /// Ships hidden, like the other two.
    Ref<EventBonusListAnyCell> cellWithButton;
    /// Where the reward cells go.
    Ref<SceneObject> cellParent;
};

}
