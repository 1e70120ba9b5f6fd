#pragma once

#include "sandbox/Call.h"

// One source file a feature. A new feature adds its function here and to `AllHandlers`.
namespace Sandbox
{

Handlers AccountHandlers();
Handlers AdvertHandlers();
Handlers AnnounceHandlers();
Handlers AvatarHandlers();
Handlers CardHandlers();
Handlers CollectionHandlers();
Handlers CommuHandlers();
Handlers EventHandlers();
Handlers GachaHandlers();
Handlers LoginStampHandlers();
Handlers MyPageHandlers();
Handlers NewsHandlers();
Handlers PanelHandlers();
Handlers PresentHandlers();
Handlers ShopHandlers();
Handlers SideStoryHandlers();
Handlers StatusHandlers();
Handlers StoryHandlers();
Handlers StoryStatusHandlers();
Handlers TutorialHandlers();

inline Handlers AllHandlers()
{
    Handlers all;
    for (const auto feature :
         {AccountHandlers,    AdvertHandlers, AnnounceHandlers, AvatarHandlers,      CardHandlers,
          CollectionHandlers, CommuHandlers,  EventHandlers,    GachaHandlers,       LoginStampHandlers,
          MyPageHandlers,     NewsHandlers,   PanelHandlers,    PresentHandlers,     ShopHandlers,
          SideStoryHandlers,  StatusHandlers, StoryHandlers,    StoryStatusHandlers, TutorialHandlers})
        all.merge(feature());
    return all;
}

/// The personal sets that the home page offers for real money.
JsonArray HomeSetOffers(const Call& call);

/// The subscription's part of user/status.
JsonObject SubscriptionFlags(const Call& call);

/// For an action that only tells the server something of no use to the sandbox.
inline JsonObject Acknowledge(Call&)
{
    return {};
}

}
