/*
 * Decides whether a player has to be shown the terms, opens the modal for them and records the
 * agreement. The decision compares the keyword stored for the user with the one of the loaded
 * record. Saving writes that same loaded keyword, so the next check finds them equal and skips.
 */
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"

#include "App/Common/Const/UrlConst.h"
#include "App/Common/User/UserConfig.h"
#include "Engine/Core/Log.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"

namespace App::CommonUI::TermsOfService
{

namespace
{

namespace UserConfig = Common::User::UserConfig;

std::string AgreedKeyword(TermsOfServiceType type)
{
    switch (type)
    {
    case TermsOfServiceType::Basic: return UserConfig::GetAgreeTermsOfService();
    case TermsOfServiceType::Subscription: return UserConfig::GetAgreeSubscriptionTermsOfService();
    }
    // Reached for a value outside the enum, which then counts as never agreed.
    return TermsOfServiceManager::EmptyKeyword;
}

}

// Exactly one path is taken: the newest terms already agreed call `onSkip` at once, while a first
// or outdated agreement opens the modal with the other two actions.
void TermsOfServiceManager::CheckService(TermsOfServiceType type, Action onAgree, Action onSkip, Action onDecline)
{
    if (AgreedKeyword(type) == EmptyKeyword)
        Log::Info("利用規約に同意をしたことがありません");
    else if (!IsUpdated(type))
    {
        Log::Info("最新の利用規約に同意済みです");
        Invoke(onSkip);
        return;
    }
    ShowTermsOfService(type, std::move(onAgree), std::move(onDecline), true);
}

void TermsOfServiceManager::ShowTermsOfService(TermsOfServiceType type, Action onAgree, Action onDecline, bool isSave)
{
    const std::string url = languageManager->Format(Common::Const::UrlConst::Name::TermsOfServiceUrl,
                                                    Resolve<Vestra::HTTPCommunication::WWWClientConf>().webviewSiteUrl);
    // Without `isSave` the modal gets no save action, so agreeing there leaves the stored keyword
    // as it was.
    const Action save = isSave ? Action(Bind(this, &TermsOfServiceManager::SaveKeyword, type)) : nullptr;
    modal->Initialize(type, url, std::move(onAgree), std::move(onDecline), save);
    modal->Show();
}

bool TermsOfServiceManager::IsUpdated(TermsOfServiceType type)
{
    // Any difference counts, not just a later keyword, so going back to an earlier one asks again
    // too.
    const bool isUpdated = AgreedKeyword(type) != termsOfServiceKey.GetKeyByType(type);
    if (isUpdated)
        Log::Info("最新の利用規約が存在します");
    return isUpdated;
}

void TermsOfServiceManager::SaveKeyword(TermsOfServiceType type)
{
    if (type == TermsOfServiceType::Basic)
        UserConfig::SetAgreeTermsOfService(termsOfServiceKey.GetKeyByType(type));
    else if (type == TermsOfServiceType::Subscription)
        UserConfig::SetAgreeSubscriptionTermsOfService(termsOfServiceKey.GetKeyByType(type));
}

}
