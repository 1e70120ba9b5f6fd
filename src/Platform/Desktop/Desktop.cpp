/*
 * Fills the current container with desktop implementations of the platform interfaces. Each object
 * is created once and shared by all its bindings, so state set through the concrete class is what
 * callers of the interface see.
 */
#include "Platform/Desktop/Desktop.h"

#include "Engine/Core/Container.h"
#include "Platform/Desktop/DesktopActivity.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/DesktopRewardedAds.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Platform/Desktop/DesktopSignIn.h"
#include "Platform/Desktop/DesktopStore.h"
#include "Platform/Desktop/DesktopWebViews.h"
#include "Platform/Desktop/Recorder.h"

namespace Platform::Desktop
{

namespace
{

// `StandIn` is deduced from the argument, so callers list only the interfaces. Three interfaces
// make four bindings to one object, the class itself included.
template <class... Interfaces, class StandIn>
void BindAs(const std::shared_ptr<StandIn>& standIn)
{
    Container::Current().Bind<StandIn>(standIn);
    (Container::Current().Bind<Interfaces>(standIn), ...);
}

}

void Install(const Options& options)
{
    BindAs<IActivity>(std::make_shared<DesktopActivity>(options.launchLink));
    BindAs<IDevice>(std::make_shared<DesktopDevice>(options.package));
    BindAs<IBrowser, IClipboard, IShareSheet>(std::make_shared<DesktopSharing>(options.opensSystemBrowser));
    BindAs<IStore>(std::make_shared<DesktopStore>(options.package.packageName));
    BindAs<IRewardedAds>(std::make_shared<DesktopRewardedAds>());
    BindAs<IWebViews>(std::make_shared<DesktopWebViews>());
    BindAs<IAppleSignIn>(std::make_shared<DesktopAppleSignIn>());
    BindAs<IFacebookSignIn>(std::make_shared<DesktopFacebookSignIn>());
    BindAs<IGoogleSignIn>(std::make_shared<DesktopGoogleSignIn>());
    // One `Recorder` answers for nine interfaces, so whichever of them is resolved, the calls
    // reach the same object.
    BindAs<ILocalNotifications, IPushMessaging, IAnalytics, IAttribution, IServicesKit, ICrashReports, IRemoteConfig,
           IAdvertisingId, IStoreReview>(std::make_shared<Recorder>());
}

}
