/*
 * Builds, fills and shows the dialog that invites a player into the rookie event. Make puts the
 * content template into baseContentObject; Show starts Setup, which opens the shared modal frame,
 * gets a live instance of the template, fills it and loads its pictures before it shows anything.
 * A tap on the banner closes the dialog and then moves to the event's home scene. IsChangeDate
 * stands apart: it compares a given time with the stored time of the last showing, which Show does
 * not write itself.
 */
#include "App/RookieEvent/RookieEventPromoteModalController.h"

#include "App/Common/Const/EventKind.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/DateTimeUtil.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/Navigation/ScenarioEvent.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::RookieEvent
{

using namespace Theme;
namespace UnixTime = Vestra::Utilities::UnixTime;

namespace
{

Node ContentLayout(RookieEventPromoteModalContentItem& c)
{
    const Node banner = Tappable(RawPicture().Size(560, 210).Into(c.bannerImage)).Name("RookieBanner");
    return DialogContent(RawPicture()
                             .Size(560, 400)
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); })
                             .Into(c.appealImage),
                         banner.Into(c.bannerImageButton),
                         Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.message));
}

}

Node RookieEventPromoteModalController::Make()
{
    return Build<RookieEventPromoteModalController>([](RookieEventPromoteModalController& c) {
        return Node().Template(c.baseContentObject, Build(ContentLayout));
    });
}

bool RookieEventPromoteModalController::IsChangeDate(std::int64_t now)
{
    const int lastShown = Common::User::UserConfig::GetRookieEventPromoteModalLastShowTimestamp();
    // Days are compared, not hours passed: shown at 23:50 and asked at 00:10 counts as changed,
    // shown at 00:10 and asked at 23:50 does not.
    return Common::Utility::DateTimeUtil::IsChangeDate(UnixTime::FromUnixTime(now), UnixTime::FromUnixTime(lastShown),
                                                       DayChangeTime);
}

void RookieEventPromoteModalController::Show(std::string eventCode, std::string message, bool withAppealImage,
                                             Action closeEndAction)
{
    StartRoutine(Setup(std::move(eventCode), std::move(message), withAppealImage, std::move(closeEndAction)));
}

Routine RookieEventPromoteModalController::Setup(std::string eventCode, std::string message, bool withAppealImage,
                                                 Action closeEndAction)
{
    commonUIManager->InputNG();
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(TitleText),
                                      {.showCloseButton = true, .closeEndAction = std::move(closeEndAction)});
    // From here on this instance is filled, not the template.
    instantiatedContent = commonModalController->SetupViewContent(
        withAppealImage ? ModalSize::Large : ModalSize::Middle, baseContentObject);
    instantiatedContent->message->SetText(message);
    // The handler copies eventCode because it can run after this routine has ended.
    instantiatedContent->bannerImageButton->onClick.Add(this, [this, eventCode] {
        commonUIManager->InputNG();
        commonModalController->Close(
            [eventCode] { Navigation::ScenarioEventMypage::ChangeScene(eventCode, EventKind::RookieEvent); });
    });

    // Must be asked before the load: afterwards the package would count as loaded, and the release
    // below would have nothing to let go. A package that was already loaded is not in the list.
    const std::vector<Package> own = packageDataManager->NotLoaded({Package::TextureRookieEvent});
    co_await packageDataManager->LoadPackageCoroutine({Package::TextureRookieEvent}, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(own, /*isQueue=*/true);
    const auto package = packageDataManager->FindPackage(Package::TextureRookieEvent);
    // Without the package the dialog still shows, but with no event pictures loaded.
    if (package)
        co_await package->LoadTexture(instantiatedContent->bannerImage, Format(FeverBannerPath, eventCode));
    instantiatedContent->appealImage->SetActive(withAppealImage);
    if (withAppealImage && package)
        co_await package->LoadTexture(instantiatedContent->appealImage, Format(AppealImagePath, eventCode));
    commonModalController->Show();
}

}
