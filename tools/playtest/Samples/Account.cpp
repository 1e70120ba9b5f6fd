/*
 * Registers pictures of the account take-over and account binding scenes and of their dialogs. The
 * scenes are registered with the navigation call that enters them. Dialogs that taps can bring up
 * go through TapShot, while DialogShot opens the scene, finds the dialog's controller and shows it
 * directly with sample contents. The static list registers them all at program start; the lambdas
 * run later, when a picture is wanted.
 */
#include "App/Navigation/Account.h"
#include "App/AccountBinding/AccountBindingSceneModalController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/TakeOver/TakeOverSceneController.h"
#include "App/TakeOver/TakeOverSettingModals.h"
#include "App/ThirdPartyLogin/AccountBindModals.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

// The taps follow one another with no settling in between, and only the end result is waited for.
// With an empty list this just opens the scene and settles.
void OpenAndTap(Player& player, const std::string& scene, const std::vector<std::string>& taps)
{
    player.Open(scene);
    for (const std::string& tap : taps)
        player.Tap(tap);
    player.Settle();
}

Sample TapShot(std::string name, std::string scene, std::vector<std::string> taps)
{
    // Captures by copy, because the arguments are gone by the time the stored function runs.
    return Shot(std::move(name), [=](Player& player) { OpenAndTap(player, scene, taps); });
}

/// A dialog that takes a second account to reach.
template <class Dialog, class Show>
Sample DialogShot(std::string name, std::string scene, Show show)
{
    return Shot(std::move(name), [=](Player& player) {
        player.Open(scene);
        // The controller is looked up, not created, so the scene opened above must already contain
        // a Dialog of this type.
        show(*player.Find<Dialog>());
        player.Settle();
    });
}

// TakeOverSettingScene's own picture taps Close after opening, while TakeOverSettingBonus has no
// taps and so keeps what stands there when the scene opens. Sample names share one catalogue with
// the scene names, so a new name must differ from both.
const SampleList samples{
    SceneSample(Name::TakeOverScene, [] { Navigation::Account::TakeOver(); }),
    TapShot("TakeOverFailed", Name::TakeOverScene, {"TakeOver"}),
    DialogShot<TakeOver::TakeOverConfirmModalController>("TakeOverConfirm", Name::TakeOverScene,
                                                         [](auto& dialog) { dialog.Show("海棠", {}, {}); }),

    SceneSample(Name::TakeOverSettingScene, Navigation::Account::TakeOverSetting,
                [](Player& player) { OpenAndTap(player, Name::TakeOverSettingScene, {"Close"}); }),
    TapShot("TakeOverSettingBonus", Name::TakeOverSettingScene, {}),
    DialogShot<TakeOver::TakeOverSettingRegistFinishModalController>(
        "TakeOverSettingFinish", Name::TakeOverSettingScene, [](auto& dialog) { dialog.Show("7C41E0B9A2"); }),

    SceneSample(Name::AccountBindingScene, Navigation::Account::Binding),
    TapShot("AccountBindingSuccess", Name::AccountBindingScene, {"Google", "Account1"}),
    DialogShot<AccountBinding::AccountBindingSceneModalController>(
        "AccountBindingConfirm", Name::AccountBindingScene,
        [](auto& dialog) {
            dialog.ShowConfirm("haitang@example.com", [] { Resolve<ICommonUIManager>().InputOK(); }, [] {});
        }),
    DialogShot<AccountBinding::AccountBindingSceneModalController>("AccountBindingFailure", Name::AccountBindingScene,
                                                                   [](auto& dialog) { dialog.ShowFailure(); }),

    SceneSample(Name::AccountBindScene, [] { Navigation::Account::Bind(); }),
    TapShot("AccountBindConfirm", Name::AccountBindScene, {"Google"}),
    TapShot("AccountBindResult", Name::AccountBindScene, {"Google", "Execute", "Account1"}),
    DialogShot<ThirdPartyLogin::AccountBindExistsModalControl>(
        "AccountBindExists", Name::AccountBindScene,
        [](auto& dialog) {
            // Fetched inside the lambda, so the texts are read when the dialog is shown and not
            // while the static list is being built.
            auto& language = LanguageManager::Instance();
            dialog.Init(language.LocalizeText("ACCOUNT_BIND_LINK_EXISTS_TITLE"),
                        language.LocalizeText("ACCOUNT_BIND_LINK_EXISTS_MESSAGE"),
                        language.Format("ACCOUNT_BIND_LINK_EXISTS_PLAYER_INFO", "haitang@example.com"),
                        language.LocalizeText("ACCOUNT_BIND_LINK_EXISTS_ATTENTION"), {}, {});
            dialog.ShowForemost();
        }),
    DialogShot<ThirdPartyLogin::AccountBindSelectModalControl>("AccountBindSelect", Name::AccountBindScene,
                                                               [](auto& dialog) { dialog.ShowForemost(); }),
};

}
