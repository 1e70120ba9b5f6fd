#pragma once

#include "App/StoryScene/Missions/ChoiceMissionController.h"

namespace App::StoryScene
{

/// Offers the two routes. Paying for the chosen one is the opener's business.
class RouteSelectMissionController : public ChoiceMissionController
{
public:
    /// What `onEvent` reports in place of a route's code while that route is short of love points.
    static constexpr const char* RaiseRouteA = "RouteA";
    static constexpr const char* RaiseRouteB = "RouteB";

    struct RouteOption
    {
        bool IsSelectable() const { return lackOfPoint < 1; }

        /// Off, then on.
        Ref<SwitchToggle> peepingButtonToggle;
        Ref<SceneObject> lovePointUpButton;
        std::int64_t lackOfPoint = 0;
        TexturePtr detailTexture;
    };

    static Node Make();

    void Show() override { ShowSelection(TitleKey); }
    void OnClickDetailButton(std::string route);
    void OnLovePointUpButton(std::string route);

    Event<const std::string&> onEvent;

    Ref<CommonText> messageText;
    Ref<SceneObject> detailObj;
    RouteOption routeA, routeB;

protected:
    Routine Prepare() override;

private:
    static constexpr const char* TitleKey = "STORY_LIST_MISSION_ROOT_SELECT_TITLE";

    std::string Message() const;
    void ShowDetail(std::string route);
};

}
