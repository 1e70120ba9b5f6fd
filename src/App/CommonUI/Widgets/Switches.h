#pragma once

#include "App/Common/Api/Response/OtherUser.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

// Widgets that show one of a few looks.
namespace App::CommonUI
{

/// Shows one of its objects.
class SwitchToggle : public Component
{
public:
    int Index() const { return index; }
    /// One outside the list hides all.
    void SetIndex(int value);
    void Select(const Ref<SceneObject>& object);
    Ref<SceneObject> GetSelect() const;

    /// Entries may be empty.
    std::vector<Ref<SceneObject>> toggles;

private:
    int index = 0;
};

/// A `SwitchToggle` over those looks, which shows the first.
Node Switch(Ref<SwitchToggle>& slot, const std::vector<Node>& looks);

class FollowStatusIcon : public Component
{
public:
    void SetStatus(Common::Api::BaseUserStatus::FollowStatus status)
    {
        switchToggle->SetIndex(static_cast<int>(status));
    }

    /// Its objects are in the order of the statuses.
    Ref<SwitchToggle> switchToggle;
};

/// The award for having cleared a story so many times.
class ClearAwardIcon : public Component
{
public:
    void SetClearCount(int count);

    /// The least count for each award; the first stands for none.
    std::vector<int> iconThresholdList{0, 1, 3, 7};
    Ref<AtlasImage> iconImage;
};

/// A hidden `ClearAwardIcon` of that size.
Node ClearAward(float size = 64);

/// Gives the common character a background of its own.
class SelectCharaBg : public Component
{
public:
    void SetCharaCd(std::string_view charaCd);

    Ref<SceneObject> charaBgObject;
    Ref<SceneObject> commonBgObject;
};

}

namespace App
{
using CommonUI::ClearAward;
using CommonUI::ClearAwardIcon;
using CommonUI::FollowStatusIcon;
using CommonUI::SelectCharaBg;
using CommonUI::SwitchToggle;
}
