/*
 * Describes a row of the room's reward list: its possible states and categories, and the nodes
 * that Setup fills.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Render/Texture.h"

namespace App::Commu
{

class CommuRoomRewardCellItem : public Component
{
public:
    enum class Type
    {
        Received,
        CanReceive,
        CannotReceive
    };

    // These values index the table of category texts, so a new or moved entry needs the same
    // change there.
    enum class Category
    {
        Card,
        Avatar,
        Item,
        Letter,
        PovStory,
        CommuStory
    };

    // Each style of the switch has its own pair, and Setup writes only to the pair on show.
    struct Texts
    {
        Ref<CommonText> category;
        Ref<CommonText> title;
    };

    void Setup(TexturePtr texture2D, int level, Category category, const std::string& rewardTitle, Type type,
               Action clickAction, bool isNotRelease);

    Ref<RawImage> thumbnailImage;
    Ref<CommonText> levelText;
    Ref<CommonButton> button;
    Texts receivedTexts;
    Texts canReceiveTexts;
    /// The received style first, which a reward out of reach wears too, under the mask.
    Ref<SwitchToggle> switchToggle;
    Ref<SceneObject> maskObject;
    Ref<SceneObject> notReleaseObject;

private:
    Inject<LanguageManager> language;
};

}
