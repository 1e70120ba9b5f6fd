#include "App/Common/Const/SceneConst.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "tools/playtest/ItemDialogs.h"
#include "tools/playtest/Samples.h"

using namespace Playtest;
using enum ItemDialogs::Stamina;

namespace
{

/// Opens a dialog, then taps those controls.
Sample Dialog(std::string name, std::function<void(ItemDialogs&, Player&)> open, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [open = std::move(open), taps = std::move(taps)](Player& player) {
        ItemDialogs dialogs(player);
        open(dialogs, player);
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
    });
}

/// The item box's filter entry that lists the story's items.
constexpr int StoryItems = 1;

/// Taps the item's use button in the item box, shown by that filter, then taps those controls.
Sample FromItemBox(std::string name, int filter, std::string itemCd, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [=](Player& player) {
        player.Open(App::SceneConst::Name::ItemBoxScene);
        player.Tap("Filter");
        player.Tap(fmt::format("ListPicker/Picker/{}", filter));
        player.Tap("ListPicker/Close");
        player.Tap("Item_" + itemCd + "/Use");
        player.Settle();
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
    });
}

auto Using(std::string itemCd)
{
    return [itemCd](ItemDialogs& dialogs, Player&) {
        Resolve<App::ICommonUIManager>().SetGlobalCoolDownTimer(1300);
        dialogs.Use(itemCd);
    };
}

auto Buying(std::string shopItemCd)
{
    return [shopItemCd](ItemDialogs& dialogs, Player&) { dialogs.Buy(shopItemCd); };
}

auto BuyingAvatar(std::string avatarItemCd, bool isClosetFull = false)
{
    return [=](ItemDialogs& dialogs, Player&) {
        if (isClosetFull)
            dialogs.FillCloset();
        dialogs.BuyAvatar(avatarItemCd);
    };
}

auto Recovering(ItemDialogs::Stamina stamina, std::vector<std::string> itemCds = {})
{
    return [=](ItemDialogs& dialogs, Player&) { dialogs.Recover(stamina, itemCds); };
}

/// For a player who has next to nothing: no money, and only two story points.
auto Poor(auto open)
{
    return [open](ItemDialogs& dialogs, Player& player) {
        player.server.Edit([](Sandbox::Call& call) {
            call.player.freeGems = 6;
            call.player.paidGems = 0;
            call.player.gold = 120;
            call.player.freeTickets.value = 2;
        });
        open(dialogs, player);
    };
}

void ListItems(ItemDialogs& dialogs, Player& player)
{
    player.server.Edit([](Sandbox::Call& call) { call.player.events.clear(); });
    dialogs.ListItems();
}

const SampleList samples{
    Dialog("ItemList", ListItems),
    FromItemBox("ItemUse", StoryItems, "nml_love_p_003_001"),
    Dialog("ItemUseCount", Using(ItemDialogs::Latte), {"Count"}),
    FromItemBox("ItemUseComplete", StoryItems, "nml_love_p_003_001", {"Right/Positive"}),
    Dialog("ItemUseFever", Using("nml_fever_001_001")),
    Dialog("ItemUseSpeedUp", Poor(Using(ItemDialogs::Hourglass))),
    Dialog("ItemUseSpeedUpComplete", Poor(Using(ItemDialogs::Hourglass)), {"Right/Positive"}),
    FromItemBox("ItemUseJump", StoryItems, "nml_heart_key_001_001"),

    Dialog("ItemBuyGems", Buying("SIC_OUTFIT_SLOT")),
    Dialog("ItemBuyGold", Buying("SIC_STORY_TICKET_GOLD")),
    Dialog("ItemBuyComplete", Buying("SIC_KEY"), {"Right/Positive"}),
    Dialog("ItemBuyShortage", Poor(Buying("SIC_LATTE")), {"Right/Positive"}),

    Dialog("ItemAvatar", BuyingAvatar("avatar_ribbon")),
    Dialog("ItemAvatarGemsClosetFull", BuyingAvatar("avatar_dress", true)),
    Dialog("ItemAvatarClosetFull", BuyingAvatar("avatar_ribbon", true)),
    Dialog("ItemAvatarOwnedClosetFull", BuyingAvatar("avatar_hat", true)),
    Dialog("ItemAvatarResult", BuyingAvatar("avatar_ribbon", true), {"PayInGold"}),
    Dialog("ItemAvatarShortage", Poor(BuyingAvatar("avatar_ribbon")), {"Left/Positive"}),

    Dialog("ItemStaminaList", Recovering(Normal, {ItemDialogs::Bread, ItemDialogs::Latte})),
    Dialog("ItemStaminaUse", Recovering(Normal, {ItemDialogs::Bread})),
    Dialog("ItemStaminaBuy", Recovering(Normal)),
    Dialog("ItemStaminaShortage", Poor(Recovering(Normal))),
    Dialog("ItemStaminaComplete", Recovering(Normal), {"Right/Positive"}),
    Dialog("ItemStaminaPartyUse", Recovering(Party, {ItemDialogs::Soda})),
    Dialog("ItemStaminaPartyBuy", Recovering(Party)),
};

}
