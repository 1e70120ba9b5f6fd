#pragma once

#include "App/CommonUI/Widgets/Switches.h"

namespace App::CommonUI
{

/// What kind of story was read; each has its own emblem.
enum class StoryCompleteType
{
    NormalCommon,
    NormalRouteA,
    NormalRouteB,
    NormalPremium,
    EventCommon,
    EventNormal,
    EventSecret,
    EventPremium,
    EventCollection,
    Card
};

/// The heading of a completion screen.
class StoryCompleteHeader : public Component
{
public:
    /// As wide as its column.
    static Node Make();

    /// An empty subtitle takes no room.
    void Setup(StoryCompleteType type, const std::string& mainTitle, const std::string& subTitle);
    bool IsReady() const { return isReady; }

    // Each is optional.
    Ref<SwitchToggle> titleToggle;
    Ref<Text> titleText;
    Ref<Text> subTitleText;

private:
    bool isReady = false;
};

}

namespace App
{
using CommonUI::StoryCompleteHeader;
using CommonUI::StoryCompleteType;
}
