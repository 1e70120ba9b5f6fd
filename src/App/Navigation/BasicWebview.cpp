#include "App/Navigation/BasicWebview.h"

#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/Const.h"
#include "App/Navigation/Navigation.h"
#include "Engine/Data/Format.h"
#include "Engine/Data/Url.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Navigation::BasicWebview
{

void ChangeScene(SceneParam param, bool saveHistory)
{
    // Input waits for the page: the screen and the dialogs that it lies over stay where they are meanwhile.
    Open(SceneConst::Name::BasicWebviewScene,
         {.argument = std::move(param), .isAddScene = saveHistory, .residentOrder = ResidentOrder::Transient});
}

void ChangeSceneToContactUS(Action onPressBackButton, const Common::Api::UserContactUs& contact)
{
    ChangeScene({.url = Format(Const::ContactusURL(), Url::Escape(contact.contactus_identity)),
                 .title = Vestra::CommonUI::LanguageManager::Instance().LocalizeText("CONTACTUS_TITLE"),
                 .onPressBackButton = std::move(onPressBackButton),
                 .useVestraUserAgent = false});
}

}
