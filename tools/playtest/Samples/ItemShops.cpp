/*
 * Lists the pictures of the shop scenes and of the exchange shop's dialogs. Plain scenes need just
 * a navigation call, while the dialogs share one helper that opens the exchange shop, answers its
 * opening question if that shows, taps a list of controls and waits for a last one. A longer flow
 * repeats the taps of the shorter ones, since each walk starts from opening the scene.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// The exchange shop's dialogs, as its controls lead to them.
Sample ExchangeShot(std::string name, std::vector<std::string> taps, std::string until)
{
    // Captures by copy, because the parameters are gone by the time the sample runs.
    return Shot(std::move(name), [=](Player& player) {
        player.Open(SceneConst::Name::ExchangeShopScene);
        // From the home page the shop asks which exchange to show first.
        if (player.Sees("請選擇兌換所"))
            for (const char* control : {"ExchangeSelect", "慢郵局兌換所", "ListPicker/Close"})
            {
                player.Tap(control);
                player.Settle();
            }
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
        // The wait starts only after the last tap has settled, so a name may serve twice:
        // ExchangeHistory taps "Close" to leave one dialog, taps "History", then waits here for a
        // "Close" again.
        player.UntilControl(until);
        player.Settle();
    });
}

// Shared by the flows that begin at the same cell; the card sample adds the index [2] to this path
// instead.
constexpr char ExchangeLine[] = "ExchangeShopScene/EXCHANGE_SHOP_CELL_EXCHANGE";

const SampleList samples{
    SceneSample(SceneConst::Name::ItemShopScene, [] { Navigation::ItemShop::ChangeScene(); }),
    SceneSample(SceneConst::Name::CombinedSaleShopScene, [] { Navigation::Combinedsale::ChangeScene({}); }),
    SceneSample(SceneConst::Name::MyAvatarShopScene, [] { Navigation::MyAvatarShop::ChangeScene(); }),
    Shot("AvatarShopSort",
         [](Player& player) {
             player.Open(SceneConst::Name::MyAvatarShopScene);
             for (const char* control : {"mav_05", "Sort"})
             {
                 player.Tap(control);
                 player.Settle();
             }
             player.UntilControl("GoldFilter");
             player.Settle();
         }),
    SceneSample(SceneConst::Name::ExchangeShopScene, [] { Navigation::ExchangeShop::ChangeScene("exchange_1"); }),
    // As the home page opens it, before an exchange is chosen.
    Shot("ExchangeShopToChoose",
         [](Player& player) {
             player.LogIn();
             Navigation::ExchangeShop::ChangeScene({}, {});
             player.Until(SceneConst::Name::ExchangeShopScene);
             player.Settle();
         }),
    ExchangeShot("ExchangeConfirm", {ExchangeLine}, "Right/Positive"),
    ExchangeShot("ExchangeConfirmCard", {"ExchangeShopScene/EXCHANGE_SHOP_CELL_EXCHANGE[2]"}, "Right/Positive"),
    ExchangeShot("ExchangeComplete", {ExchangeLine, "Right/Positive"}, "Close"),
    ExchangeShot("ExchangeFilter", {"Filter"}, "Right/Positive"),
    ExchangeShot("ExchangeHistory", {ExchangeLine, "Right/Positive", "Close", "History"}, "Close"),
};

}
