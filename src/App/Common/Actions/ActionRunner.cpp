/*
 * Runs actions that are named by text, such as "gacha" or "browser". App code enters through Run,
 * web pages through RunWithWebview and deep links through DeepLinkActions; each builds an
 * ActionCall for Perform, which logs it, finds its row in Table and runs it. The row's Effect
 * decides whether input is blocked first and whether the end callback follows, and it also answers
 * IsInDoNotCloseModalsList. InstallBindings has to run before deep links can resolve their
 * handler.
 */
#include "App/Common/Actions/ActionRunner.h"

#include "App/Common/Actions/ActionTargets.h"
#include "App/Common/Actions/Actions.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/CharaAnnounce.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/EpilogueShop.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/ItemBox.h"
#include "App/Navigation/Movie.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PanelChallenge.h"
#include "App/Navigation/PartyEvent.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Navigation/Shop.h"
#include "App/Navigation/Story.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/SceneManager/DeepLinkManager.h"

namespace App::Common::Actions::ActionRunner
{

namespace
{

using namespace Navigation;
using Call = const ActionCall&;

// Says what an action means for the dialog that offered it. Perform and IsInDoNotCloseModalsList
// both read it, so a wrong value affects both.
enum class Effect
{
    /// The dialog that offered it stays open.
    Stays,
    // The end callback runs once the action has returned.
    TakesOver,
    /// It takes over, and input is blocked first.
    Blocks
};

struct Entry
{
    // Matched exactly, case included: "Mypage" is found and "mypage" is not.
    std::string_view name;
    Effect effect;
    // A plain function pointer, so a lambda in the table cannot capture anything; all it needs
    // must come from the call.
    void (*run)(Call);
};

void OpenGacha(Call call)
{
    Gacha::ChangeScene({.tabIndex = static_cast<int>(call.Params().tab),
                        .gachaCode = call.Params().gacha_cd,
                        .isSpecialBackButton = true});
}

void PlayStory(Call call)
{
    SimpleStoryPlayer::ChangeScene(call.Params().code,
                                   Bind(&Resolve<HeaderController>(), &HeaderController::DefaultBack));
}

// The kind is a template argument because a row's function takes nothing but the call. Each kind
// thus gets a function of its own to point to.
template <EventKind Kind>
void OpenEventHome(Call call)
{
    ScenarioEventMypage::ChangeScene(call.Params().code, Kind);
}

template <EventKind Kind>
void OpenEpilogueShop(Call call)
{
    ScenarioEventEpilogueShop::ChangeScene(call.Params().code, Kind);
}

using enum Effect;

// A new action needs only a row here. Names should be unique, as the search stops at the first
// match. Choose Stays only if the dialog is to remain, since the end callback is then left out.
constexpr Entry Table[] = {
    {"Default", TakesOver, [](Call) { MyPage::ChangeScene(); }},
    {"Mypage", TakesOver, [](Call) { MyPage::ChangeScene(); }},
    {"any", TakesOver, AnyAction},
    {"gacha", TakesOver, OpenGacha},
    {"panelmission", TakesOver, [](Call c) { PanelChallenge::ChangeScene(c.Params().panelmission_cd); }},
    {"combinedsale", TakesOver, [](Call c) { Combinedsale::ChangeScene({c.Params().code, c.parameter.IsBirthday}); }},
    {"scenariosale", TakesOver, [](Call c) { ScenarioSale::ChangeScene({c.Params().code}); }},
    {"itembox", TakesOver, [](Call) { ItemBox::ChangeScene(); }},
    {"browser", Stays, BrowserAction},
    // The page lies over the dialog that offered it, which its back goes back to.
    {"webview", Stays, WebViewAction},
    {"round", TakesOver, RoundAction},
    {"bgm", Stays, BgmAction},
    {"se", Stays, SeAction},
    {"voice", Stays, VoiceAction},
    {"collection_movie", TakesOver, [](Call) { Movie::ChangeScene(); }},
    {"change_partner", TakesOver, [](Call c) { ChangePartner::ChangeScene({.charaCd = c.Params().chara_cd}); }},
    {"news", Stays, [](Call c) { Resolve<INewsArticles>().OpenArticle(c.Params().gl_id); }},
    {"api", TakesOver, ApiAction},
    {"playstory", TakesOver, PlayStory},
    {"exchangeshop", TakesOver, [](Call c) { ExchangeShop::ChangeScene(c.Params().code, c.Params().item_cd); }},
    {"shop_story", Blocks, [](Call c) { StoryShop::ChangeScene(c.Params().code); }},
    {"scenarioevent_mypage", Blocks, OpenEventHome<EventKind::ScenarioEvent>},
    {"scenarioevent_epilogue", Blocks, OpenEpilogueShop<EventKind::ScenarioEvent>},
    {"collectevent_mypage", Blocks, [](Call c) { CollectEventMypage::ChangeScene(c.Params().code); }},
    {"collectevent_ranking", Blocks, [](Call) { CollectEventRanking::ChangeScene(); }},
    {"collectevent_bonuslist", Blocks, [](Call) { CollectEventBonusList::ChangeScene(); }},
    {"collectevent_votelp", TakesOver, [](Call c) { CollectEventVoteLp::ChangeScene(c.Params().code); }},
    {"collectevent_vote_ranking", Blocks, [](Call c) { CollectEventVoteRanking::ChangeScene(c.Params().code); }},
    {"rookieevent_mypage", Blocks, OpenEventHome<EventKind::RookieEvent>},
    {"rookieevent_epilogue", Blocks, OpenEpilogueShop<EventKind::RookieEvent>},
    {"chara_announce", Blocks, [](Call c) { CharaAnnounce::ChangeScene(c.Params().code); }},
    {"clipboard_copy", Stays, ClipboardCopyAction},
    {"partyevent_mypage", Blocks, [](Call c) { PartyEventMypage::ChangeScene(c.Params().code); }},
    {"archiveevent_epilogue", Blocks, OpenEpilogueShop<EventKind::ArchiveEvent>},
};

const Entry* FindAction(std::string_view name)
{
    // Searching an array yields a plain pointer into Table, which lives as long as the program, so
    // callers may keep it.
    const auto entry = std::ranges::find(Table, name, &Entry::name);
    return entry == std::end(Table) ? nullptr : entry;
}

/// Without the values that are meant for the server or the page alone.
JsonObject ForLog(Parameter parameter)
{
    // The parameter came in by value, so the mask lands on a copy and the action still receives
    // the real values. A new field with private content must be masked here too, as both Perform
    // and Masked log through this function.
    constexpr char Mask[] = "***";
    parameter.scene_params.storage._value = Mask;
    for (auto& entry : parameter.scene_params.user_api_list)
    {
        for (auto& param : entry.param_list)
            param.param_value = Mask;
    }
    return WriteRecord(parameter).as_object();
}

std::optional<Parameter> ParseMessage(const std::string& message)
{
    // Quotes are swapped before unescaping. {'scene_name':'gacha'} thus becomes valid JSON, while
    // an apostrophe sent as %27 is decoded afterwards and stays an apostrophe inside its value.
    return ParseRecord<Parameter>(Url::Unescape(Strings::Replace(message, "'", "\"")));
}

// An unknown name and an action that throws end alike: both are logged here, the exception goes no
// further, and the end callback is skipped.
void Perform(Call call, Action runEndCallback)
{
    const std::string name = call.parameter.scene_name;
    Log::Info("ActionRunner Run. Name: {}", name);
    Log::Info("ActionRunner Run. Param: {}", WriteJson(ForLog(call.parameter)["scene_params"]));
    try
    {
        const Entry* entry = FindAction(name);
        if (!entry)
            throw std::invalid_argument("There is no such action.");
        // Comes after the lookup, so an unknown name does not block input.
        if (entry->effect == Blocks)
            Resolve<ICommonUIManager>().InputNG();
        entry->run(call);
        // Runs after the action, so an action that throws leaves the dialog's callback uncalled.
        if (entry->effect != Stays)
            Invoke(runEndCallback);
    }
    catch (const std::exception& failure)
    {
        Log::Error("{}", failure.what());
        Log::Error("[{}]のアクションの実行に失敗しました", name);
    }
}

class DeepLinkActions : public Vestra::SceneManager::IDeepLinkActions
{
public:
    void Run(const std::string& sceneName, const JsonObject& sceneParams, Ref<Component> caller) override
    {
        // Puts the link's two parts into the record shape that pages send, so that the same table
        // serves both.
        const auto parameter =
            ReadRecord<Parameter>(JsonObject{{"scene_name", sceneName}, {"scene_params", sceneParams}});
        // There is no end callback to pass on, so even an action that takes over ends without one.
        Perform({.parameter = parameter, .caller = caller}, {});
    }
};

}

void Run(const Parameter& parameter, Ref<Component> caller, Action runEndCallback)
{
    Perform({.parameter = parameter, .caller = caller, .isTrusted = true}, std::move(runEndCallback));
}

void RunWithWebview(const std::string& message, Ref<QVWebViewObject> webView, Ref<Component> caller,
                    Action runEndCallback)
{
    const std::optional<Parameter> parameter = ParseMessage(message);
    // An unreadable message changes nothing: the page keeps its visibility and the end callback is
    // not called.
    if (!parameter)
        return Log::Error("A page sent a message that is no action record.");
    // Set before the action runs and even if its name turns out to be unknown. Any value other
    // than 1 hides the page.
    webView->SetVisibility(parameter->visible == 1);
    // Here isTrusted depends on what ShowsOwnSite says of the page when the message arrives,
    // whereas Run sets it outright.
    Perform({.parameter = *parameter, .caller = caller, .sender = webView, .isTrusted = ShowsOwnSite(*webView)},
            std::move(runEndCallback));
}

bool IsInDoNotCloseModalsList(std::string_view actionName)
{
    // An unknown name gives false, as do both effects that take over: "browser" is true, "gacha"
    // and "shop_story" are false.
    const Entry* entry = FindAction(actionName);
    return entry && entry->effect == Stays;
}

std::string Masked(const std::string& message)
{
    const std::optional<Parameter> parameter = ParseMessage(message);
    // For a message that cannot be parsed only its length is given, since there are no fields to
    // mask and its raw text could reveal values.
    return parameter ? WriteJson(ForLog(*parameter)) : fmt::format("{} unreadable bytes", message.size());
}

void InstallBindings()
{
    Container::Current().Emplace<Vestra::SceneManager::IDeepLinkActions, DeepLinkActions>();
}

}
