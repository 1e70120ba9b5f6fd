#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

#include <cstdint>

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CommonUI::CollectEvent
{

class CollectEventNotEntryModalContent : public Component
{
public:
    Ref<CommonText> totalCountText;
    Ref<CommonText> nowCountText;
    /// Selected: not again today.
    Ref<CommonButton> noDisplayButton;
    Ref<CommonButton> negativeButton;
    Ref<CommonButton> positiveButton;
};

/// After a mini-game played while a collect event runs that the player has not entered: what the play would have
/// gathered, and the way in. The player may put it off until the next day.
class CollectEventNotEntryModalController : public Component
{
public:
    static constexpr char TimeKey[] = "NoDispCollectEventNotEntryModalTime";
    static constexpr int DayChangeTime = 0;

    struct LocalizeKey
    {
        static constexpr const char* Title = "COLLECT_EVENT_NOT_ENTRY_MODAL_TITLE";
        static constexpr const char* VoteTitle = "COLLECT_EVENT_NOT_ENTRY_MODAL_VOTE_TITLE";
        static constexpr const char* Format = "NUM_COMMA";
    };

    static Node Make();

    /// The caller's rule: show it when nothing is stored, or when the stored time lies on another day.
    static bool IsToBeShown(std::int64_t nowTime);
    /// Whether the stored time and `nowTime` fall on different days; call it only when a time is stored.
    static bool IsChangeDate(std::int64_t nowTime);

    void SetupToShow(int totalCount, int nowCount, Action cancelCallback);
    void OnClickNegativeButton();
    void OnClickPositiveButton();
    void SaveCheck();

    Ref<CollectEventNotEntryModalContent> modalContent;
    Ref<CollectEventNotEntryModalContent> instantiateContent;

private:
    void Close(Action action);

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<VestraAppManager> vestraAppManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<CommonModalController> commonModalController;
    Inject<Common::Events::CollectEventManager> collectEventManager;
    Action cancelCallback;
    Action previousBackKeyEvent;
};

}

namespace App
{
using CommonUI::CollectEvent::CollectEventNotEntryModalController;
}
