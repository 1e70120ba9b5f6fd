#pragma once

#include "App/CommonUI/StoryWidgets/LovePointGauge.h"
#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/ItemSelect.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/Texture.h"
#include "Vestra/Missions/MissionInfo.h"

namespace App::StoryScene
{

/// A choice that waits for enough love points. Give it its inputs before it starts, and show it once it is ready.
/// Its contents are hidden children, which the dialog frame copies as they then are.
class ChoiceMissionController : public Component
{
public:
    void SetMission(Vestra::Missions::IMissionInfo info) { mission = std::move(info); }
    void SetLovePoint(int a, int b, int maximum);
    bool IsReady() const { return isReady; }
    virtual void Show() = 0;

    Ref<SceneObject> selectObj;
    Ref<LovePointGauge> lovePointGauge;
    Ref<RawImage> detailImage;

protected:
    void OnStart() override;
    /// Loads the pictures and fills the contents.
    virtual Routine Prepare() = 0;

    void ShowSelection(std::string_view titleKey);
    /// A button's action: the next step comes once the dialog has closed.
    Action CloseThen(Action next);
    void GoRaiseLovePoints(Navigation::ItemSelect::ItemType itemType);

    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;

    Vestra::Missions::IMissionInfo mission;
    int lovePointA = 0;
    int lovePointB = 0;
    int lovePMax = 0;

private:
    Routine StartUp();

    bool isReady = false;
};

}
