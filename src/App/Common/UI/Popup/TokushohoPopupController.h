#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::UI
{

class TokushohoPopupContentItem : public Component
{
public:
    void Setup(const std::string& message);
    void SetupNoraml();
    void SetupSubscription();

    Ref<Text> titleText;
    Ref<Text> messageText;

private:
    Inject<LanguageManager> languageManager;
};

/// The legal notice about paid purchases. It has a frame of its own, so it opens over any dialog or popup.
class TokushohoPopupController : public Component
{
public:
    enum class TokushohoType
    {
        Normal,
        Subscription
    };

    static Node Make();

    /// A notice that is showing only changes its text.
    void SetupToShow(TokushohoType tokushohoType = TokushohoType::Normal);
    void SetupToShow(const std::string& message);
    void Close();

    Ref<CommonPopupController> commonPopupController;
    Ref<TokushohoPopupContentItem> baseContentObject;

private:
    Ref<TokushohoPopupContentItem> SetupContent();
};

}

namespace App
{
using Common::UI::TokushohoPopupController;
}
