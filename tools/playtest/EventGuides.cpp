/*
 * Opens an event's guide without walking through the event's own screen. Both openers log in, make
 * the event current in its manager, load its package and only then place the dialog, whose opening
 * routine runs until the player settles. They differ in the manager, the package and the layout,
 * and share `Open` for the rest.
 */
#include "tools/playtest/EventGuides.h"

#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/EventBonuses.h"

namespace Playtest
{

using App::ScenarioEvent::ScenarioEventGuideModalController;

namespace
{

constexpr char EventCd[] = "event_1";

void LoadPackage(Player& player, App::Package kind)
{
    auto& packages = Engine::Resolve<App::PackageDataManager>();
    packages.LoadPackage({kind}, {.isAutoUnload = true});
    player.Until("the event's package", [&] { return packages.IsCompleted(); });
}

Engine::Ref<ScenarioEventGuideModalController> Open(Player& player, Engine::SceneObjectPtr layout,
                                                    ScenarioEventGuideModalController::Guide guide,
                                                    std::shared_ptr<bool> closed)
{
    const auto dialog = player.Place<ScenarioEventGuideModalController>(std::move(layout));
    // The callback holds its own share of the flag, so setting it stays valid even if the caller
    // has let its copy go.
    dialog->StartRoutine(
        dialog->Open(guide, ScenarioEventGuideModalController::Guide::EventDescription, [closed] { *closed = true; }));
    player.Settle();
    return dialog;
}

}

Engine::Ref<ScenarioEventGuideModalController> OpenEventGuide(Player& player,
                                                              ScenarioEventGuideModalController::Guide guide,
                                                              std::shared_ptr<bool> closed)
{
    player.LogIn(); // Ends on an empty screen.
    auto& events = App::Common::Events::CommonEventManager::Instance();
    // Comes before the package is loaded, because `GetEventPackage` is asked of the manager that
    // this call sets up.
    events.SetupEvent(EventCd, App::EventKind::ScenarioEvent);
    LoadPackage(player, events.GetEventPackage());
    return Open(player, ScenarioEventGuideModalController::Make(), guide, std::move(closed));
}

Engine::Ref<ScenarioEventGuideModalController> OpenPartyEventGuide(Player& player,
                                                                   ScenarioEventGuideModalController::Guide guide,
                                                                   std::shared_ptr<bool> closed)
{
    player.LogIn();
    EventBonuses::Await(player, App::Common::Events::PartyEventManager::Instance().Request(EventCd));
    LoadPackage(player, App::Package::TexturePartyEvent);
    // The party event brings its own layout, yet `Open` places it as the scenario event's
    // controller, which is why both openers return the same type.
    return Open(player, App::PartyEventGuideModalController::Make(), guide, std::move(closed));
}

void PastTheGuide(Player& player)
{
    // Taps at most five times and ends early once no dialog is left. It does not throw if one is
    // still open, so a caller that needs the guide gone must check for itself.
    for (int page = 0; page < 5 && !View::Dialogs().empty(); ++page)
    {
        player.Tap("Positive");
        player.Settle();
    }
}

}
