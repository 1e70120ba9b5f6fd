/*
 * Two components share the work. The controller starts its Initialize routine when the scene
 * starts and holds the cell template and the content object for the rows, while a cell takes a
 * single HistoryInfo through SetUp and has three texts to show it with. The layout function fills
 * these Refs, so the tree has to be built before the routine uses them.
 */
#pragma once

#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Common::Chrome
{
class HeaderController;
}

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CollectItemHistory
{

/// One acquisition.
class CollectEventItemHistoryCell : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Format[] = "COLLECT_EVENT_ITEM_HISTORY_FORMAT";
        static constexpr char TimeFormat[] = "COLLECT_EVENT_ITEM_HISTORY_GET_TIME_FORMAT";
    };

    void SetUp(const Common::Api::CollectItemHistory::HistoryInfo& info);

    // CellLayout binds these three, so SetUp needs a cell that was built by that layout.
    Ref<CommonText> titleText;
    Ref<CommonText> dateText;
    Ref<CommonText> countText;

private:
    Inject<LanguageManager> languageManager;
};

/// How the player got the current collect event's item, in the server's order.
class CollectEventCollectItemHistoryController : public Component
{
public:
    static constexpr std::size_t MaxNum = 100;

    struct LocalizeKey
    {
        static constexpr char Title[] = "COLLECT_EVENT_ITEM_HISTORY_TITLE";
    };

    Ref<CollectEventItemHistoryCell> cellTemplate;
    Ref<SceneObject> content;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<Common::Chrome::HeaderController> headerController;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<Common::Events::CollectEventManager> collectEventManager;

    // A member rather than a local of the routine, so the history lives as long as the controller.
    Common::Api::CollectItemHistory collectItemHistory;
};

Node CollectEventCollectItemHistoryLayout(CollectEventCollectItemHistoryController& c);

}
