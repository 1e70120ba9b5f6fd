#include "tools/playtest/EventGuides.h"

#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "Engine/UI/Node.h"

namespace Playtest
{

using App::ScenarioEvent::ScenarioEventGuideModalController;

Engine::Ref<ScenarioEventGuideModalController> OpenEventGuide(Player& player,
                                                              ScenarioEventGuideModalController::Guide guide,
                                                              std::shared_ptr<bool> closed)
{
    player.LogIn(); // Ends on an empty screen.
    auto& events = App::Common::Events::CommonEventManager::Instance();
    events.SetupEvent("event_1", App::EventKind::ScenarioEvent);
    auto& packages = Engine::Resolve<App::PackageDataManager>();
    packages.LoadPackage({events.GetEventPackage()}, {.isAutoUnload = true});
    player.Until("the event's package", [&] { return packages.IsCompleted(); });

    const auto dialog = player.Place<ScenarioEventGuideModalController>(ScenarioEventGuideModalController::Make());
    dialog->StartRoutine(
        dialog->Open(guide, ScenarioEventGuideModalController::Guide::EventDescription, [closed] { *closed = true; }));
    player.Settle();
    return dialog;
}

}
