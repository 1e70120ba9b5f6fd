#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/ItemDialogs.h"
#include "tools/playtest/Samples.h"

using namespace Playtest;
using namespace App::SceneConst::Name;

namespace
{

/// What the server holds before the player comes.
using Setup = std::function<void(Sandbox::Call&)>;
/// One thing the player does on the way to the picture.
using Step = std::function<void(Player&)>;

Step Tap(std::string control)
{
    return [control](Player& player) {
        player.Tap(control);
        player.Settle();
    };
}

/// Drags the list up until the control shows below its fold, letting it come to rest after each throw.
Step ScrollTo(std::string control)
{
    return [control](Player& player) {
        for (int page = 0; page < 8 && !player.CanTap(control); ++page)
        {
            player.Drag({375, 1000}, {375, 600});
            player.Wait(2);
            player.Settle();
        }
    };
}

/// Opens the scene as a player finds it, on a server so set, and takes those steps.
Sample Walk(std::string name, Setup setup, std::string scene, std::vector<Step> steps)
{
    return Shot(std::move(name), [=](Player& player) {
        if (setup)
            player.server.Edit(setup);
        player.Open(scene);
        for (const Step& step : steps)
            step(player);
        player.Settle();
    });
}

void AsItIs(Sandbox::Call&) {}

/// Both changes, in turn.
Setup Also(Setup first, Setup second)
{
    return [=](Sandbox::Call& call) {
        first(call);
        second(call);
    };
}

/// For a player who has next to nothing: no money, and only two story points.
void Poor(Sandbox::Call& call)
{
    call.player.freeGems = 6;
    call.player.paidGems = 0;
    call.player.gold = 120;
    call.player.freeTickets.value = 2;
}

Setup Without(std::vector<std::string> itemCds)
{
    return [=](Sandbox::Call& call) {
        for (const std::string& itemCd : itemCds)
            call.player.items.erase(itemCd);
    };
}

void ClosetFull(Sandbox::Call& call)
{
    call.player.closetSize = static_cast<int>(call.player.avatars.size());
}

/// The story event's fever has burnt out, so that a lantern may light another.
void NoFever(Sandbox::Call& call)
{
    for (auto& [key, entry] : call.player.events)
    {
        entry.feverCd.clear();
        entry.feverEnd = 0;
    }
}

void NoEvents(Sandbox::Call& call)
{
    call.player.events.clear();
}

/// Passes the home page first, as a player does after the start, so that the client keeps the story points' clock.
Sample AfterHome(Sample sample)
{
    return Shot(sample.name, [reach = sample.reach](Player& player) {
        player.Open(MyPageScene);
        PassTheHomeQueue(player);
        reach(player);
    });
}

// The item box's filter entries.
constexpr int StoryItems = 1;
constexpr int HelperItems = 2;

/// Taps the item's use button in the item box, shown by that filter and scrolled to, then takes those steps.
Sample FromItemBox(std::string name, Setup setup, int filter, const std::string& itemCd, std::vector<Step> then = {})
{
    const std::string use = "Item_" + itemCd + "/Use";
    std::vector<Step> steps{Tap("Filter"), Tap(fmt::format("ListPicker/Picker/{}", filter)), Tap("ListPicker/Close"),
                            ScrollTo(use), Tap(use)};
    steps.insert(steps.end(), then.begin(), then.end());
    return Walk(std::move(name), std::move(setup), ItemBoxScene, std::move(steps));
}

/// Taps the offer's buy button in the item shop, scrolled to, then takes those steps.
Sample FromItemShop(std::string name, Setup setup, const std::string& shopItemCd, std::vector<Step> then = {})
{
    const std::string buy = "Item_" + shopItemCd + "/Buy";
    std::vector<Step> steps{ScrollTo(buy), Tap(buy)};
    steps.insert(steps.end(), then.begin(), then.end());
    return Walk(std::move(name), std::move(setup), ItemShopScene, std::move(steps));
}

/// Tries the outfit on in the avatar shop, from its category, and asks to buy it; then takes those steps.
Sample FromAvatarShop(std::string name, Setup setup, const std::string& category, const std::string& avatarItemCd,
                      std::vector<Step> then = {})
{
    std::vector<Step> steps{Tap(category), Tap("ItemPanel/" + avatarItemCd), Tap("BuyAvatar")};
    steps.insert(steps.end(), then.begin(), then.end());
    return Walk(std::move(name), std::move(setup), MyAvatarShopScene, std::move(steps));
}

/// The mini-game's recovery, with the items the server leaves.
Sample FromMinigame(std::string name, Setup setup, std::vector<Step> then = {})
{
    std::vector<Step> steps{Tap("Recover")};
    steps.insert(steps.end(), then.begin(), then.end());
    return Walk(std::move(name), std::move(setup), MinigameTopScene, std::move(steps));
}

/// The party's mini-game, past the party's visiting present, and its recovery.
Sample FromPartyMinigame(std::string name, Setup setup)
{
    return Walk(std::move(name), std::move(setup), PartyEventMypageScene,
                {Tap("Center/Positive"), Tap("Minigame"), Tap("Recover")});
}

const std::vector<std::string> StaminaItems{ItemDialogs::Bread, ItemDialogs::Latte};

const SampleList samples{
    Walk("ItemList", NoEvents, ItemBoxScene, {}),
    FromItemBox("ItemUse", AsItIs, StoryItems, "nml_love_p_003_001"),
    FromItemBox("ItemUseCount", AsItIs, HelperItems, ItemDialogs::Latte, {Tap("Count")}),
    FromItemBox("ItemUseComplete", AsItIs, StoryItems, "nml_love_p_003_001", {Tap("Right/Positive")}),
    FromItemBox("ItemUseFever", NoFever, HelperItems, "nml_fever_001_001"),
    AfterHome(FromItemBox("ItemUseSpeedUp", Poor, StoryItems, ItemDialogs::Hourglass)),
    AfterHome(FromItemBox("ItemUseSpeedUpComplete", Poor, StoryItems, ItemDialogs::Hourglass, {Tap("Right/Positive")})),
    FromItemBox("ItemUseJump", AsItIs, StoryItems, "nml_heart_key_001_001"),

    FromItemShop("ItemBuyGems", AsItIs, "SIC_OUTFIT_SLOT"),
    FromItemShop("ItemBuyGold", AsItIs, "SIC_STORY_TICKET_GOLD"),
    FromItemShop("ItemBuyComplete", AsItIs, "SIC_KEY", {Tap("Right/Positive")}),
    FromItemShop("ItemBuyShortage", Poor, "SIC_LATTE", {Tap("Right/Positive")}),

    FromAvatarShop("ItemAvatar", AsItIs, "mav_04", "avatar_ribbon"),
    FromAvatarShop("ItemAvatarGemsClosetFull", ClosetFull, "mav_05", "avatar_dress"),
    FromAvatarShop("ItemAvatarClosetFull", ClosetFull, "mav_04", "avatar_ribbon"),
    FromAvatarShop("ItemAvatarOwnedClosetFull", ClosetFull, "mav_03", "avatar_hat"),
    FromAvatarShop("ItemAvatarResult", ClosetFull, "mav_04", "avatar_ribbon", {Tap("PayInGold")}),
    FromAvatarShop("ItemAvatarShortage", Poor, "mav_04", "avatar_ribbon", {Tap("Left/Positive")}),

    FromMinigame("ItemStaminaList", AsItIs),
    FromMinigame("ItemStaminaUse", Without({ItemDialogs::Latte})),
    FromMinigame("ItemStaminaBuy", Without(StaminaItems)),
    FromMinigame("ItemStaminaShortage", Also(Poor, Without(StaminaItems))),
    FromMinigame("ItemStaminaComplete", Without(StaminaItems), {Tap("Right/Positive")}),
    FromPartyMinigame("ItemStaminaPartyUse", AsItIs),
    FromPartyMinigame("ItemStaminaPartyBuy", Without({ItemDialogs::Soda})),
};

}
