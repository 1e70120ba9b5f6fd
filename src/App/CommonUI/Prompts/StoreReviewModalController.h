#pragma once

#include "App/CommonUI/Prompts/PictureModalContent.h"
#include "Engine/Core/Event.h"

namespace App::Common::Manager
{
class PackageDataManager;
}

namespace App::CommonUI::Prompts
{

using StoreReviewModalContent = PictureModalContent;

/// A character asks the player to review the app. It blocks input as it starts; its screen releases it.
class StoreReviewModalController : public Component
{
public:
    static constexpr char StoreReviewModalCharaCd[] = "10";
    static constexpr char StoreReviewModalVoiceCd[] = "10_common_1277";
    /// The string key of the store page's address.
    static constexpr char GooglePlayStoreURL[] = "STORE_REVIEW_GOOGLE_PLAY_STORE_URL";

    static Node Make();

    /// Loads the picture's and the voice's packages.
    Routine Init(Action onComplete = {});
    /// The buttons do not close the dialog; their actions do.
    void SetUpToShowTwoButton(const std::string& charaCd, const std::string& voiceCd, Action buttonPositiveAction,
                              Action buttonNegativeAction);
    void Close(Action action, bool isUnloadPackage);

    Ref<StoreReviewModalContent> modalContent;

protected:
    void OnStart() override;

private:
    void CallVoice();
    void OnVoicePlayEnd(const std::string& tag);

    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    Inject<Common::Manager::PackageDataManager> packages;
    std::string voiceTagName;
    Subscription voiceEnd;
};

}
