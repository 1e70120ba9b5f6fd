#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceKey.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::TermsOfService
{

class ITermsOfServiceModalController
{
public:
    virtual ~ITermsOfServiceModalController() = default;

    /// Without `onDecline` the only ways out are to agree and to quit.
    virtual void Initialize(TermsOfServiceType type, const std::string& url, Action onAgree, Action onDecline,
                            Action saveKeyword) = 0;
    virtual void Show() = 0;
    virtual void ShowWebView() = 0;
};

/// Asks for the player's agreement, once for each version of the terms.
class TermsOfServiceManager : public Component
{
public:
    static constexpr const char* EmptyKeyword = "";

    /// With its dialog, for a screen's layout.
    static Node Make();

    void CheckService(TermsOfServiceType type, Action onAgree, Action onSkip, Action onDecline = {});
    void ShowTermsOfService(TermsOfServiceType type, Action onAgree, Action onDecline, bool isSave);
    bool IsUpdated(TermsOfServiceType type);
    void SaveKeyword(TermsOfServiceType type);

    Ref<ITermsOfServiceModalController> modal;

private:
    Inject<LanguageManager> languageManager;
    TermsOfServiceKey termsOfServiceKey = TermsOfServiceKey::Load();
};

}

namespace App
{
using CommonUI::TermsOfService::TermsOfServiceManager;
}
