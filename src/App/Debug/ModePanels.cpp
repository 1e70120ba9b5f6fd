/*
 * Runs the small mode panels: each fills its fields when enabled or started, and its buttons act
 * on preferences, the clipboard, the user's identity or the action runner. The account and version
 * panels store their choice beyond the panel; the two list panels wait a frame before scrolling to
 * the top.
 */
#include "App/Debug/ModePanels.h"

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Actions/Actions.h"
#include "App/Common/UI/UI.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Scene/Application.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Platform/Clipboard.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/Native/AndroidVersion.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"

namespace App::Debug
{

// The account

void AccountModeController::OnEnabled()
{
    // Without a client configuration the field is shown empty.
    uuidField->SetText(wWWClientConf ? wWWClientConf->uuid : "");
}

void AccountModeController::ChangeUuid()
{
    const std::string uuid = uuidField->GetText();
    // An empty field changes nothing, so the stored identity cannot be blanked from here.
    if (uuid.empty())
        return;
    // The new id goes both to the stored identity and to the configuration in use, then the user's
    // settings are cleared for it.
    Vestra::User::UserIdentifier::SaveUUID(uuid);
    wWWClientConf->SetUuid(uuid);
    Vestra::User::UserConfig::ClearByInitUser();
}

// The version

std::string ChangeVersionModeController::VersionText(int value, std::string_view appVersion)
{
    struct Version
    {
        const char* label;
        const char* suffix;
    };
    // The stored value is the index into this table, so reordering the rows changes what saved
    // preferences mean. With 1 and "2.3.0" the text ends in "QA測試服 2.3.0_qa".
    constexpr Version Versions[] = {{"正式服", ""}, {"QA測試服", "_qa"}, {"Dev開發服", "_dev"}};
    // A value outside the table gives the heading alone instead of reading past its end.
    if (value < 0 || value >= std::ssize(Versions))
        return "目前的版本:  ";
    const Version& version = Versions[value];
    return fmt::format("目前的版本: {} {}{}", version.label, appVersion, version.suffix);
}

void ChangeVersionModeController::OnEnabled()
{
    // With nothing stored the value is 0, the first row.
    versionText->SetText(
        VersionText(Resolve<Preferences>().GetInt(SaveKey, 0), Vestra::Native::AndroidVersion::GetAppVersion()));
}

void ChangeVersionModeController::ChangeVersion(int value)
{
    auto& preferences = Resolve<Preferences>();
    preferences.SetInt(SaveKey, value);
    // Saved explicitly before the quit is asked for, so the choice is there at the next start.
    preferences.Save();
    Service<Application>().wantsToQuit = true;
}

// The console setting

void DebugConsoleOnOffSettingController::OnStart()
{
    setting = Resolve<Preferences>().GetInt(SaveKey, 0);
}

// The preference list

void PlayerPrefsListModeController::OnEnabled()
{
    copyButton->SetInteractable(true);
}

Routine PlayerPrefsListModeController::ScrollToTop()
{
    dataText->SetText(DataText);
    // The position is set a frame after the text, so it is not applied in the same frame as the
    // change of content.
    co_await NextFrame();
    scrollRect->SetVerticalNormalizedPosition(1);
}

void PlayerPrefsListModeController::OnClickCopy()
{
    Resolve<Platform::IClipboard>().SetText(DataText);
    // One copy for each showing: OnEnabled makes the button usable again.
    copyButton->SetInteractable(false);
    Log::Info("{}", DataText);
}

// The cross-promotion pages

const std::vector<RoundPlayPageListModeController::ListItemData>& RoundPlayPageListModeController::ItemList()
{
    // Built once, on the first call, so the returned reference stays valid. The buttons appear in
    // this order.
    static const std::vector<ListItemData> items{
        {"潮汐茶館", "round_tide_teahouse"},        {"星港列車", "round_star_harbour_line"},
        {"雨巷書信", "round_rain_lane_letters"},    {"燈塔之夏", "round_lighthouse_summer"},
        {"海風花店", "round_sea_breeze_florist"},   {"白帆日記", "round_white_sail_diary"},
        {"月灣學院", "round_moon_bay_academy"},     {"晨霧麵包坊", "round_morning_mist_bakery"},
        {"漁火祭典", "round_fishing_lantern_fest"}, {"珊瑚音樂盒", "round_coral_music_box"},
        {"浪花偵探社", "round_wave_detectives"},
    };
    return items;
}

Routine RoundPlayPageListModeController::Build()
{
    for (const ListItemData& item : ItemList())
    {
        const Ref<CommonButton> button = Instantiate(buttonTemplate, listParent);
        button->Owner()->SetActive(true);
        button->SetText(item.contentName);
        // The item is captured by value, so the handler does not depend on the loop's reference.
        button->onClick.Add(Guard(this, [this, item] { OnClickItem(item); }));
    }
    // Hidden only after the copying. Build runs from OnStart and does not clear the list, so a
    // second run would add every button again.
    buttonTemplate->Owner()->SetActive(false);
    co_await NextFrame();
    scrollRect->SetVerticalNormalizedPosition(1);
}

void RoundPlayPageListModeController::OnClickItem(const ListItemData& item)
{
    // back_id names the title screen as the place to return to, and the title is localized at the
    // click.
    const Api::ActionParameter::Params params{.code = item.contentCode,
                                              .back_id = static_cast<int>(Common::Actions::RoundBackID::Title),
                                              .title = languageManager->LocalizeText("ROUND_TITLE")};
    Common::Actions::ActionRunner::Run({"round", params}, this);
}

}
