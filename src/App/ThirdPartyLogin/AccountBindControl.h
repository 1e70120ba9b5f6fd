/*
 * Declares the account binding screen, whose state is loaded once at the start and then shown as
 * one row per service. The rows lead to the bind or the unbind dialog, depending on the link
 * status.
 */
#pragma once

#include "App/Common/Account/ServiceRow.h"
#include "App/ThirdPartyLogin/AccountBindModals.h"

namespace App::ThirdPartyLogin
{

/// The settings screen that binds this account to a Facebook or Google sign-in, or removes the binding.
class AccountBindControl : public Component
{
public:
    // Always relative to one service: the same stored binding is Linked for its own row and
    // AnotherLinked for the others.
    enum class LinkStatus
    {
        Unlinked,
        Linked,
        AnotherLinked
    };

    void OnClickBackToTitle();

    Ref<CommonText> descriptionText;
    Ref<CommonText> nicknameText;
    Ref<CommonText> friendSearchCodeText;
    Ref<CommonText> attentionText;
    Common::Account::ServiceRow facebook;
    Common::Account::ServiceRow google;
    Common::Account::ServiceRow apple;
    Ref<SceneObject> appleRow;
    Ref<AccountBindConfirmModalControl> bindConfirmModal;
    Ref<AccountUnbindConfirmModalControl> unbindConfirmModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    bool IsLayoutComplete() const;
    // Callback of the start batch; it stores everything before it raises `isDone`.
    void StoreStatus(const Response& response);
    void ShowAccount();
    void SetUpRow(const Common::Account::ServiceRow& row, BindType type, LinkStatus linkStatus);

    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;

    /// The start batch's answer, as the server sent it.
    struct DataContainer
    {
        Response userApiResponse;
        std::int64_t serverTime = 0;
    };

    DataContainer dataContainer;
    // Initialize waits on this, so it must stay false until the answer is stored.
    bool isDone = false;
};

Node AccountBindLayout(AccountBindControl& c);

}
