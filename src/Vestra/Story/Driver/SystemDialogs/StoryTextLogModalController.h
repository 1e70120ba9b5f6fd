/*
 * Holds the backlog shown inside the popup frame: `Init` receives the context and the back
 * callback, and starting the component launches a routine that scrolls to the newest entry, with
 * separate handlers for back and close.
 */
#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine
{
class ScrollRect;
}

namespace Vestra::CommonUI
{
class ICommonPopupController;
}

namespace Vestra::Story::Driver
{

class NovelContext;
class StoryTextLogCell;

/// The backlog, as the content of the popup frame.
class StoryTextLogModalController : public Component
{
public:
    void Init(const NovelContext& context, Action backCallback);
    void OnBackButton();
    void OnCloseButton();

    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> listViewParent;
    /// The template of a row.
    Ref<StoryTextLogCell> listViewCell;

protected:
    void OnStart() override { StartRoutine(ScrollToNewest()); }

private:
    Routine ScrollToNewest();

    Inject<CommonUI::ICommonPopupController> commonPopupController;
    Action backButtonCallback;
};

}
