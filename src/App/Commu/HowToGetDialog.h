#pragma once

#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Commu
{

/// Tells how a story that the player lacks is obtained, and leads towards it.
class HowToGetDialog : public Component
{
public:
    void Show(const std::string& howToGetKey, const std::string& charaCd, const Api::UserStatus& status);

private:
    void OnPress(const Action& next);
    void GoToStory();
    void GoToPartnerChange();
    void Refuse(std::string_view messageKey);

    Inject<TextModalController> textModal;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Api::UserStatus userStatus;
};

}
