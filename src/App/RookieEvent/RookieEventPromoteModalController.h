#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

#include <cstdint>

namespace App::RookieEvent
{

class RookieEventPromoteModalContentItem : public Component
{
public:
    Ref<RawImage> appealImage;
    Ref<RawImage> bannerImage;
    Ref<CommonButton> bannerImageButton;
    Ref<CommonText> message;
};

/// Invites a new player into the rookie event; the banner leads to its home page.
class RookieEventPromoteModalController : public Component
{
public:
    /// The day turns at midnight.
    static constexpr int DayChangeTime = 0;
    static constexpr char TitleText[] = "ROOKIE_EVENT_PROMOTE_MODAL_TITLE_TEXT";
    static constexpr char FeverBannerPath[] = "{0}/common/fever_appeal.png";
    static constexpr char AppealImagePath[] = "{0}/common/event_appeal.png";

    static Node Make();
    /// Whether the server's calendar day has turned since the dialog was last shown.
    static bool IsChangeDate(std::int64_t now);

    /// Without `closeEndAction` the close button only closes it.
    void Show(std::string eventCode, std::string message, bool withAppealImage, Action closeEndAction = {});

    Ref<RookieEventPromoteModalContentItem> baseContentObject;
    Ref<RookieEventPromoteModalContentItem> instantiatedContent;

private:
    Routine Setup(std::string eventCode, std::string message, bool withAppealImage, Action closeEndAction);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
};

}
