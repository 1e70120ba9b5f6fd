/*
 * Plays sign-up, account binding, takeover and purchases on one device after another, and checks
 * that private values do not turn up in what those devices leave behind. Two sets grow along the
 * way: the secrets, added as they come into being, and the traces, gathered from logs, reports,
 * files and preferences. The final search compares each trace with each secret. Traces are
 * gathered when a device is replaced, but the last device is not replaced, so a test has to
 * collect once more before it searches.
 */
#include "App/Common/Api/Request/PurchaseRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Gacha.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Data/Strings.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/Recorder.h"
#include "Vestra/InAppPurchase/Purchaser.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/UserIdentifier.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/SetOffers.h"

using namespace App;
using namespace Playtest;
using namespace testing;
using namespace Vestra::InAppPurchase;
namespace Name = SceneConst::Name;
namespace Prefs = Vestra::Utilities::CustomPlayerPrefs;

namespace
{

// Completes a purchase at once and keeps its receipt, so that the test can relay it to the server
// itself. The failure callbacks do nothing: a failed purchase shows only in `receipt` staying
// empty, which ends the wait for it without success.
struct Till : Object, Purchaser::IPurchaseListener
{
    void OnInitialized() override {}
    void OnInitializeFailed(Platform::InitializationFailureReason, const std::string&) override {}
    void OnPurchaseFailed(const Platform::Product&, const Platform::PurchaseFailureDescription&) override {}
    void OnBuyProductFailed(Purchaser::PurchaseStatus, const std::optional<std::string>&) override {}
    void OnRestoreProductFailed(Purchaser::PurchaseStatus, const std::optional<std::string>&) override {}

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

    // Puts a fresh device in place of the current one. The server stays, so an account made on one
    // device can be taken over on the next.
    void StartOnNewDevice(Preset preset = Preset::New)
    {
        // Emplacing destroys the old player together with its log lines, so they are gathered
        // first.
        if (player)
            CollectTraces();
        player.emplace(server, Player::Options{.preset = preset});
        const auto& settings = Vestra::Settings::Current();
        const auto& keys = settings.keys;
        // Read only once the new player exists, because each device brings its own identity. Keys
        // that are the same on every device are stored once, as this is a set.
        secrets.insert({Vestra::User::UserIdentifier::GetUUID(), settings.HttpConfRepositoryData.ConfDatas.at(0).Secret,
                        keys.preferenceFile, keys.identity, keys.identityVector, keys.cvRoundApp, keys.text,
                        keys.minors, keys.minorsVector, settings.advertising.mediationAppKey,
                        settings.advertising.attributionAppToken});
    }

    // Reads from the device that is running now, so it must be called while `player` still holds
    // the device in question.
    void CollectTraces()
    {
        const auto& recorder = Resolve<Platform::Desktop::Recorder>();
        traces.insert(player->LogLines().begin(), player->LogLines().end());
        for (const auto* lines : {&recorder.crashLog, &recorder.crashExceptions, &recorder.pushTopics})
            traces.insert(lines->begin(), lines->end());
        for (const auto& event : recorder.analyticsEvents)
        {
            // A parameter's value is a variant, so it is visited and formatted as text. The name
            // goes in with it, since a secret could sit in either.
            for (const auto& [name, value] : event.parameters)
                traces.insert(name + std::visit([](const auto& held) { return fmt::format("={}", held); }, value));
        }
        for (const auto& event : recorder.attributionEvents)
        {
            for (const auto& [name, value] : event.callbackParameters)
                traces.insert(name + "=" + value);
        }
        // Files are taken raw and whole, as they lie on the disk, with their paths, so that a
        // secret in a file's name is found too.
        for (const auto& file : std::filesystem::recursive_directory_iterator(player->DataFolder()))
        {
            if (file.is_regular_file())
                traces.insert(file.path().string() + ": " + Files::Read(file).value_or(""));
        }
        // The preference files as they read once decrypted with the key from the settings.
        for (const std::string& key : Prefs::Keys())
            traces.insert(key + "=" + Prefs::GetString(key));
        const auto& preferences = Resolve<Preferences>();
        // The text and the number stored under a key are both taken, so the search does not depend
        // on the type it was saved with.
        for (const std::string& key : preferences.Keys())
            traces.insert(key + "=" + preferences.GetString(key) + std::to_string(preferences.GetInt(key)));
    }

    /// What the relays of the purchases carried to the server.
    void CollectRelayedSecrets()
    {
        for (const Sandbox::LoggedRequest& request : server.Requests())
        {
            if (request.action != "shop/buypoint" && request.action != "shop/buysubscription")
                continue;
            // `at` throws when a field is absent, so a relay has to carry all four. The names are
            // spelled as the request spells them.
            for (const char* field : {"paymet_token", "receipt", "signature", "purchase_data"})
                secrets.insert(request.data.at(field).as_string().c_str());
            // Counted so that a test can tell that purchases really were relayed, and that the
            // search had their values to look for.
            ++relays;
        }
    }

    void ExpectNoSecretInTheTraces()
    {
        // An empty secret would be found in every trace. It also means that a value was not
        // obtained, so the search does not start with one.
        ASSERT_THAT(secrets, Not(Contains(IsEmpty())));
        for (const std::string& trace : traces)
        {
            // Both sides are put in upper case, so that a value written in other letter case, such
            // as a hexadecimal key, is still found. A trace may be a whole file, so a failure
            // prints only its first 500 characters.
            const std::string upper = Strings::ToUpper(trace);
            for (const std::string& secret : secrets)
                EXPECT_FALSE(Strings::Contains(upper, Strings::ToUpper(secret)))
                    << secret << " in " << trace.substr(0, 500);
        }
    }

    void BuyAtTheStore(std::string_view finished)
    {
        player->Tap(SetOffers::Confirm);
        // The text differs from screen to screen. Waiting for it lets the purchase finish before
        // the test moves on.
        player->UntilText(finished);
    }

    void RegisterAnAdultsBirthYear()
    {
        player->Tap("Dialog/Year");
        player->UntilControl("ListPicker/Close");
        // Scrolls the list of years to bring 1999 within reach. It has to settle first, or the tap
        // could miss the moving row.
        player->Drag({375, 1000}, {375, 200});
        player->Settle();
        Tap({"1999", "ListPicker/Close", "Right/Positive"});
        // The confirmation has a button of the same name as the dialog before it. Without this
        // wait the second tap could land on the first dialog.
        player->UntilText("目前");
        player->Tap("Right/Positive");
    }

    void Tap(std::initializer_list<std::string_view> controls)
    {
        for (const std::string_view control : controls)
            player->Tap(control);
    }

    // Sends the password the way a web page would, through the script bridge, because the client
    // logs the calls that arrive there.
    void PostPasswordFromTheTermsPage()
    {
        player->UntilControl("同意");
        // Doubled braces stand for single ones in the format string; only the lone pair is
        // replaced, by the password.
        const std::string message =
            fmt::format(R"({{"scene_name": "se", "scene_params": {{"user_api_list": [{{"param_list":
            [{{"param_name": "password", "param_value": "{}"}}]}}]}}}})",
                        Password);
        for (const auto& page :
             player->Host().runtime.Root().GetComponentsInChildren<Vestra::QVWebView::QVWebViewObject>(false))
            page->EvaluateJS("AppBridge.postMessage(JSON.stringify(" + message + "))");
        player->Step(3);
        // The call must have been logged with the field's name. Otherwise the later search would
        // pass merely because nothing was written.
        EXPECT_THAT(player->LogLines(), Contains(AllOf(HasSubstr("CallFromJS"), HasSubstr("password"))));
    }

    void PlayFirstRun()
    {
        UntilDownloaded(*player);
        Tap({"Next", "Center/Positive", "Right/Positive", "開始故事", "開始閱讀"});
        ReadThePrologue(*player);
        player->Tap("ChoosePartner");
        player->Settle();
    }

    // Buys through the purchaser directly, with a token known in advance, then relays the receipt
    // by hand to a server told to refuse it.
    void Buy()
    {
        Till till;
        const auto purchaser = std::make_shared<Purchaser>();
        // The purchaser gets a pointer to the till, which therefore is declared first and outlives
        // it.
        EventBonuses::Await(*player, purchaser->InitializePurchasing({"gems"}, &till));
        purchaser->BuyConsumable("gems", "a payment token");
        player->Tap("ConfirmPurchase");
        player->Until("the receipt", [&] { return till.receipt.has_value(); });
        purchaser->Dispose();
        // `value` throws if the receipt has no signature, so the test cannot go on with that
        // secret missing.
        secrets.insert({"a payment token", till.receipt->transactionId, till.receipt->signature.value()});

        // A refusal is what gets logged at length. The server's log keeps nothing of what a refused request carried,
        // so the relay is seen on its way in.
        server.World().Fail("shop/buypoint", "9999");
        // The watcher writes `relayed` while this function waits for the answer, so both sides
        // take the lock.
        std::mutex relayedMutex;
        std::string relayed;
        server.Watch([&](const Sandbox::LoggedRequest& request) {
            const std::scoped_lock lock(relayedMutex);
            if (request.action == "shop/buypoint")
                relayed = WriteJson(request.data);
        });
        Api::ShopBuyPointRequest relay;
        EventBonuses::Await(
            *player, relay.Request({{"paymet_token", "a payment token"}, {"signature", *till.receipt->signature}},
                                   *till.receipt));
        player->UntilText("9999");
        // The watcher refers to local variables and must be gone before they are.
        server.Watch({});
        const std::scoped_lock lock(relayedMutex);
        // Shows that the signature really went out, so that its absence from the traces means
        // something.
        EXPECT_THAT(relayed, HasSubstr(*till.receipt->signature));
    }

    void TakeOver(const std::string& id, const std::string& password)
    {
        player->Fill("Id", id);
        player->Fill("Password", password);
        player->Tap("TakeOver");
    }

    // Declared before the player, so that it is destroyed after it and outlives every device.
    LocalServer server;
    std::optional<Player> player;
    std::set<std::string> secrets{Password};
    std::set<std::string> traces;
    int relays = 0;
};

// Three devices share one account's story. The first binds it to Google and sets a takeover
// password, the second takes it over by Google, and the third by id and password before it makes a
// purchase.
TEST_F(Secrets, NoneIsLoggedReportedOrStoredInTheClear)
{
    StartOnNewDevice();
    PostPasswordFromTheTermsPage();
    PlayFirstRun();
    player->Open(Name::AccountBindingScene);
    Tap({"Google", "Account1"});
    player->UntilText("綁定完成");
    // The server's record supplies what the sign-in sent, which is there once the binding is
    // reported as complete.
    secrets.insert({server.Saved().account.signInId, server.Saved().account.signInEmail});
    player->Open(Name::TakeOverSettingScene);
    player->Tap("Close");
    player->Fill("Password", Password);
    player->Fill("PasswordConfirm", Password);
    player->Tap("Register");
    player->UntilText("設定完成");
    // `insert` returns the stored element whether or not it is new, so the id is registered as a
    // secret and copied for later use in one step.
    const std::string id = *secrets.insert(server.Saved().account.takeOverId).first;

    StartOnNewDevice();
    UntilTitle(*player);
    Tap({"TakeOver", "Google", "Account1", "Right/Positive", "Close"});
    UntilTitle(*player);

    StartOnNewDevice();
    player->Open(Name::TakeOverScene);
    // A mistyped password counts as a secret too, so the refused attempt is searched for like the
    // one that succeeds.
    TakeOver(id, *secrets.insert("wrong482").first);
    player->UntilText("不正確");
    player->Tap("Close");
    TakeOver(id, Password);
    player->Tap("Center/Positive");
    player->UntilText("繼承完成");
    player->Tap("Close");
    Buy();
    CollectTraces();
    ExpectNoSecretInTheTraces();
}

TEST_F(Secrets, NoPurchaseOfAnyScreenLeavesItsTokenReceiptOrSignature)
{
    StartOnNewDevice(Preset::Veteran);
    player->Open("GemShopScene");
    player->Tap("NTD.30");
    BuyAtTheStore("購買完成！寶石已經送達。");

    player->Open("MonthlySpecialShopScene");
    player->Tap("Purchase");
    BuyAtTheStore("200 顆寶石已經送達");

    player->Open("SubscriptionShopScene");
    RegisterAnAdultsBirthYear();
    player->Tap("Subscribe");
    player->Tap("同意");
    Tap({"Center/Positive", "Right/Positive"});
    BuyAtTheStore("妳已經是汐燈會員了！");

    // The home page's offers, on a home page of their own.
    player->Restart();
    {
        SetOffers offers(*player);
        offers.Prepare();
        ASSERT_TRUE(offers.ShowFirst());
        player->Tap("Right/Positive");
        BuyAtTheStore("購買完成");
    }

    // Changed on the server before the login, so that the device starts with these gems.
    server.Edit([](Sandbox::Call& call) {
        call.player.freeGems = 100;
        call.player.paidGems = 500;
    });
    player->LogIn();
    Navigation::Gacha::ChangeScene({});
    player->Until(Name::GachaScene);
    Tap({"TenDraw", "Right/Positive"});
    UntilGachaResult(*player);
    player->UntilText("自動合成結果");
    Tap({"Close", "Right/Positive"});
    BuyAtTheStore("購買完成");

    // Paid for, then relayed at the next start.
    player->AllowError("API Call Error");
    player->Open("GemShopScene");
    player->Tap("NTD.30");
    // Set before the payment is confirmed, so that the store takes the money but the relay gets
    // lost.
    server.Inject(Sandbox::Fault::Drop, "shop/buypoint", 10);
    // Earlier purchases have already raised this count, so the wait looks for an increase rather
    // than for a first request.
    const int relayed = server.Count("shop/buypoint");
    player->Tap(SetOffers::Confirm);
    player->Until("the relay to fail", [&] { return server.Count("shop/buypoint") > relayed; });
    player->Restart();
    // Lifted only after the restart, so that the relay cannot get through before it and the new
    // start has to deliver it.
    server.ClearFaults();
    player->Open("GemShopScene");
    player->UntilText("先前未完成的購買已經補送完成。");

    CollectRelayedSecrets();
    // Five purchases relay at least once each, the sixth at least once in vain and once more after
    // the restart: 5 + 1 + 1 = 7. A lost relay may be repeated, hence no exact number.
    EXPECT_GE(relays, 7);
    CollectTraces();
    ExpectNoSecretInTheTraces();
}

}
