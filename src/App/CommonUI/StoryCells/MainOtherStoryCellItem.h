#pragma once

#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI::StoryCells
{

/// One special story of a list: its title and how it is reached, and a way to read it, to open its parts, or to
/// learn how to get it.
class MainOtherStoryCellItem : public Component
{
public:
    /// The tint of a locked cell.
    static constexpr Color DisableColor = Color::Rgb(0xA5A09B);

    static Node Make();

    /// Locks or unlocks the cell; either way its new mark hides. The how-to-get button is left alone.
    void SetInteractable(bool isInteractable);

    Ref<CommonText> titleText;
    Ref<CommonText> situationText;
    Ref<CommonButton> readButton;
    Ref<CommonButton> detailButton;
    Ref<CommonButton> howToGetButton;
    Ref<SceneObject> newIcon;
    Ref<SceneObject> lockIcon;
    Ref<Image> cellImage;

    Common::Api::StorySpecialMst::SpecialStory SpecialStoryMst;
    /// The latest time at which what the cell stands for was obtained; 0 when nothing is owned.
    std::int64_t OpenedAt = 0;
    bool IsInteractable = true;
};

}

namespace App
{
using CommonUI::StoryCells::MainOtherStoryCellItem;
}
