#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::CommonScene
{
class MenuModalController;
}

namespace App::CommonUI
{
class CharacterViewController;
class SwitchToggle;
}

namespace App::CommonUI::ItemDetail
{
class ItemDetailModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::CommonUI::EventBonus
{
class EventBonusPopupController;
}

namespace App::Banner
{
class BannerListController;
}

namespace App::MyPage
{
class StaminaGauge;
}

namespace Vestra::CommonUI
{
class GaussianBlur;
}

namespace App::CommonUI::EventTop
{

struct EventHomeInterface;
class EventHomeVoiceLines;

/// What the home pages of the story, collect and party events hold alike: the entry face, the partner with its lines,
/// the buttons every event has, and the services. Each page starts in its own `Initialize`; leaving it stops the
/// voices and the countdown and lets its packages go.
class EventHomeController : public Component
{
public:
    // The entry face.
    Ref<SwitchToggle> entryToggle;
    Ref<CommonButton> entryButton;
    Ref<RawImage> bgImage;
    Ref<Vestra::CommonUI::GaussianBlur> bgBlur;
    Ref<RawImage> logoImage;
    Ref<SceneObject> periodObject;

    // The event's face.
    Ref<CharacterViewController> characterViewController;
    Ref<CommonButton> messageButton;
    Ref<CommonText> messageText;
    Ref<EventHomeVoiceLines> voiceLines;
    Ref<CommonText> rankText;
    Ref<CommonText> nextBonusText;
    Ref<CommonButton> rankingButton;
    Ref<CommonButton> useItemButton;
    Ref<CommonButton> exchangeShopButton;
    Ref<CommonButton> presentBoxButton;
    Ref<CommonButton> uiOnButton;
    Ref<CommonButton> uiOffButton;
    Ref<Banner::BannerListController> bannerListController;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;
    virtual Routine Initialize() = 0;
    /// Counts the box again and shows it on the present-box button: at the start, and after bonuses, which wait there.
    RoutineHandle RefreshPresentBadge();

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<CommonScene::MenuModalController> menu;

    std::vector<Package> packageList;
    /// The next bonus's time left.
    RoutineHandle countdown;
};

}
