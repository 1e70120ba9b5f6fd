#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Vestra/Story/Driver/Contexts/NovelModes.h"

namespace Vestra::Story::Driver
{
class ICommandProvider;
class StoryDriver;
}

namespace Vestra::Story::Corvalis
{
class StoryTicket;
struct SelectItemParam;
}

namespace App
{
using Vestra::Story::Driver::SkipButtonType;
using Vestra::Story::Driver::UIMode;
}

namespace App::Common::StoryPlayer
{

using Vestra::Story::Corvalis::SelectItemParam;
using Vestra::Story::Corvalis::StoryTicket;
using Vestra::Story::Driver::StoryDriver;
using TicketPtr = std::shared_ptr<StoryTicket>;
using CommandProviderPtr = std::shared_ptr<Vestra::Story::Driver::ICommandProvider>;

/// One play of one ticket: it fetches the ticket, loads what that needs, runs the driver and fades in.
/// A subclass says which ticket, and where to go afterwards. Build it with `StoryPlayerLayout`.
class StoryPlayerControllerBase : public Component
{
public:
    // Both count only before the player starts.
    void SetSkipButtonType(SkipButtonType type) { skipButtonType = type; }
    void SetUIMode(UIMode mode) { uiMode = mode; }

protected:
    virtual std::string GetTicketCode() const = 0;
    /// The ticket itself, or a resume context round it.
    virtual CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) = 0;
    /// The reader left through the settings dialog, or the ticket was aborted.
    virtual void ReturnToTop() = 0;
    /// The story ended, or was skipped.
    virtual void GoToFinishReadingScene() = 0;

private:
    SkipButtonType skipButtonType = SkipButtonType::Mypage;
    UIMode uiMode = UIMode::Normal;
};

/// The object of any player: `Build<MyPlayer>(StoryPlayerLayout)`.
Node StoryPlayerLayout(StoryPlayerControllerBase& c);

}
