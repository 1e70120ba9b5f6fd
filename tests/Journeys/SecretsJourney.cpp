#include "App/Common/Api/Request/PurchaseRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Strings.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/Recorder.h"
#include "Vestra/InAppPurchase/Purchaser.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/UserIdentifier.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace Playtest;
using namespace testing;
using namespace Vestra::InAppPurchase;
namespace Name = SceneConst::Name;

namespace
{

struct Till : Object, Purchaser::IPurchaseListener
{
    void OnInitialized() override {}
    void OnInitializeFailed(Platform::InitializationFailureReason, const std::string&) override {}
    void OnPurchaseFailed(const Platform::Product&, const Platform::PurchaseFailureDescription&) override {}
    void OnBuyProductFailed(Purchaser::PurchaseStatus, const std::optional<std::string>&) override {}

    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Product& product) override
    {
        receipt = StoreProductReceipt::Parse(product.receipt);
        return Platform::PurchaseProcessingResult::Complete;
    }

    std::optional<StoreProductReceipt> receipt;
};

/// Collects everything that devices log, report or store, to search it for what they must keep to themselves.
class Secrets : public Test
{
protected:
    static constexpr char Password[] = "tide7391";

    void StartOnNewDevice()
    {
        if (player)
            CollectTraces();
        player.emplace(server, Player::Options{.preset = Preset::New});
        const auto& settings = Vestra::Settings::Current();
        const auto& keys = settings.keys;
        secrets.insert({Vestra::User::UserIdentifier::GetUUID(), settings.HttpConfRepositoryData.ConfDatas.at(0).Secret,
                        keys.preferenceFile, keys.identity, keys.identityVector, keys.cvRoundApp, keys.text,
                        keys.minors, keys.minorsVector, settings.advertising.mediationAppKey,
                        settings.advertising.attributionAppToken});
    }

    void CollectTraces()
    {
        const auto& recorder = Resolve<Platform::Desktop::Recorder>();
        traces.insert(player->LogLines().begin(), player->LogLines().end());
        for (const auto* lines : {&recorder.crashLog, &recorder.crashExceptions, &recorder.pushTopics})
            traces.insert(lines->begin(), lines->end());
        for (const auto& event : recorder.analyticsEvents)
        {
            for (const auto& [name, value] : event.parameters)
                traces.insert(name + std::visit([](const auto& held) { return fmt::format("={}", held); }, value));
        }
        for (const auto& event : recorder.attributionEvents)
        {
            for (const auto& [name, value] : event.callbackParameters)
                traces.insert(name + "=" + value);
        }
        for (const auto& file : std::filesystem::recursive_directory_iterator(player->DataFolder()))
        {
            if (file.is_regular_file())
                traces.insert(file.path().string() + ": " + Files::Read(file).value_or(""));
        }
    }

    void Tap(std::initializer_list<std::string_view> controls)
    {
        for (const std::string_view control : controls)
            player->Tap(control);
    }

    void PostPasswordFromTheTermsPage()
    {
        player->UntilControl("同意");
        const std::string message =
            fmt::format(R"({{"scene_name": "se", "scene_params": {{"user_api_list": [{{"param_list":
            [{{"param_name": "password", "param_value": "{}"}}]}}]}}}})",
                        Password);
        for (const auto& page :
             player->Host().runtime.Root().GetComponentsInChildren<Vestra::QVWebView::QVWebViewObject>(false))
            page->EvaluateJS("AppBridge.postMessage(JSON.stringify(" + message + "))");
        player->Step(3);
        EXPECT_THAT(player->LogLines(), Contains(AllOf(HasSubstr("CallFromJS"), HasSubstr("password"))));
    }

    void PlayFirstRun()
    {
        UntilDownloaded(*player);
        Tap({"Next", "Center/Positive", "Right/Positive", "開始故事", "開始閱讀"});
        ReadToEnd(*player);
        player->Tap("Next");
        ReadToEnd(*player);
        player->Tap("ChoosePartner");
        player->Settle();
    }

    void Buy()
    {
        Till till;
        const auto purchaser = std::make_shared<Purchaser>();
        EventBonuses::Await(*player, purchaser->InitializePurchasing({"gems"}, &till));
        purchaser->BuyConsumable("gems", "a payment token");
        player->Tap("ConfirmPurchase");
        player->Until("the receipt", [&] { return till.receipt.has_value(); });
        purchaser->Dispose();
        secrets.insert({"a payment token", till.receipt->transactionId, till.receipt->signature.value()});

        // A refusal is what gets logged at length.
        server.World().Fail("shop/buypoint", "9999");
        Api::ShopBuyPointRequest relay;
        EventBonuses::Await(
            *player, relay.Request({{"paymet_token", "a payment token"}, {"signature", *till.receipt->signature}},
                                   *till.receipt));
        player->UntilText("9999");
        EXPECT_THAT(WriteJson(server.Last("shop/buypoint")), HasSubstr(*till.receipt->signature));
    }

    void TakeOver(const std::string& id, const std::string& password)
    {
        player->Fill("Id", id);
        player->Fill("Password", password);
        player->Tap("TakeOver");
    }

    LocalServer server;
    std::optional<Player> player;
    std::set<std::string> secrets{Password};
    std::set<std::string> traces;
};

TEST_F(Secrets, NoneIsLoggedReportedOrStoredInTheClear)
{
    StartOnNewDevice();
    PostPasswordFromTheTermsPage();
    PlayFirstRun();
    player->Open(Name::AccountBindingScene);
    Tap({"Google", "Account1"});
    player->UntilText("綁定完成");
    secrets.insert({server.Saved().account.signInId, server.Saved().account.signInEmail});
    player->Open(Name::TakeOverSettingScene);
    player->Tap("Close");
    player->Fill("Password", Password);
    player->Fill("PasswordConfirm", Password);
    player->Tap("Register");
    player->UntilText("設定完成");
    const std::string id = *secrets.insert(server.Saved().account.takeOverId).first;

    StartOnNewDevice();
    UntilTitle(*player);
    Tap({"TakeOver", "Google", "Account1", "Right/Positive", "Close"});
    UntilTitle(*player);

    StartOnNewDevice();
    player->Open(Name::TakeOverScene);
    TakeOver(id, *secrets.insert("wrong482").first);
    player->UntilText("不正確");
    player->Tap("Close");
    TakeOver(id, Password);
    player->Tap("Center/Positive");
    player->UntilText("繼承完成");
    player->Tap("Close");
    Buy();
    CollectTraces();

    ASSERT_THAT(secrets, Not(Contains(IsEmpty())));
    for (const std::string& trace : traces)
    {
        const std::string upper = Strings::ToUpper(trace);
        for (const std::string& secret : secrets)
            EXPECT_FALSE(Strings::Contains(upper, Strings::ToUpper(secret)))
                << secret << " in " << trace.substr(0, 500);
    }
}

}
