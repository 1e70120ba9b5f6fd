/*
 * Plays stories by polling: a step names a condition, and `ReadUntil` taps the stage or answers
 * choices, round by round, until it holds. The waits for a text, a choice or the end only supply
 * that condition. `PlayingTicket` and `IsChoosing` look their objects up at every call, so they
 * follow along when one story gives way to the next.
 */
#include "tools/playtest/Reading.h"

#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Driver/SystemDialogs/SystemDialogBase.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelUiController.h"

namespace Playtest
{

namespace
{

/// Clear of every button.
const Vec2 OnStage{375, 500};

App::TicketPtr PlayingTicket(Player& player)
{
    const auto storyPlayer = player.Find<App::StoryPlayerControllerBase>();
    return storyPlayer ? storyPlayer->Ticket() : nullptr;
}

bool IsChoosing(Player& player)
{
    const auto ui = player.Find<Vestra::Story::Driver::NovelUiController>();
    return ui && ui->currentSystemDialog && ui->currentSystemDialog->IsActiveAndEnabled();
}

}

void UntilReading(Player& player)
{
    player.Until("a story", [&] {
        const App::TicketPtr ticket = PlayingTicket(player);
        return ticket && !ticket->forceToPause && !ticket->IsFinished() && View::TakesInput();
    });
}

void ReadUntil(Player& player, std::string_view what, const std::function<bool()>& isThere, int option)
{
    UntilReading(player);
    const std::string choice = "Choice" + std::to_string(option);
    player.Until(what, [&] {
        // Asked before the tap, so that a page which already fulfils the condition is not tapped
        // away.
        if (isThere())
            return true;
        if (!IsChoosing(player))
            player.Tap(OnStage);
        else if (player.CanTap(choice))
        {
            player.Tap(choice);
            player.Tap("Confirm");
            // Without this wait the next round could find the dialog still up and pick the option
            // again.
            player.Until("the answer", [&] { return !IsChoosing(player) || isThere(); });
        }
        return isThere();
    });
}

void ReadUntilText(Player& player, std::string_view text, int option)
{
    ReadUntil(player, text, [&] { return player.Sees(text); }, option);
}

void ReadUntilChoice(Player& player)
{
    ReadUntil(player, "a choice", [&] { return IsChoosing(player); });
}

void ReadToEnd(Player& player, int option)
{
    UntilReading(player);
    // Fetched once, so the end is judged by the story under way at the call, not by a later one.
    const App::TicketPtr ticket = PlayingTicket(player);
    ReadUntil(player, "the end of " + ticket->code, [&] { return ticket->IsFinished(); }, option);
}

void ReadThePrologue(Player& player)
{
    // With three chapters, `Next` is tapped twice; the third end card offers `ChoosePartner`,
    // which is left untapped for the caller.
    for (;;)
    {
        ReadToEnd(player);
        player.Until("the end card", [&] { return player.CanTap("Next") || player.CanTap("ChoosePartner"); });
        if (player.CanTap("ChoosePartner"))
            return;
        player.Tap("Next");
    }
}

void LeaveStory(Player& player)
{
    UntilReading(player);
    player.Tap("Reader/Settings");
    player.Tap("Return");
}

}
