/*
 * Builds the tutorial calls: each method fills one request description with its endpoints and
 * hands it, with the callbacks, to `Send`, whose routine it returns.
 */
#include "App/Common/Api/Request/TutorialRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "App/Common/Const/Const.h"

namespace App::Common::Api
{

Routine TutorialSaveRequest::Request(int tutorialId, Callbacks callbacks)
{
    // UserCompensate depends on the finishing step: it is asked for only when `tutorialId` equals
    // Const::TutorialEndId, while UserStatus is listed after the save for any id.
    return Send({.forced = {{U::TutorialSave, {{Key::TutorialId, tutorialId}, {Key::AdjustId, ""}}},
                            When(tutorialId == Const::TutorialEndId, U::UserCompensate),
                            U::UserStatus}},
                std::move(callbacks));
}

Routine TutorialGetFirstUseRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::TutorialGetfirstuse}}, std::move(callbacks));
}

Routine TutorialSaveFirstUseRequest::Request(const std::string& keyName, Callbacks callbacks)
{
    // The first-use list, presents, items and status are listed after the save, so one call covers
    // both the write and the reads.
    return Send({.forced = {{U::TutorialSavefirstuse, {{Key::KeyName, keyName}}},
                            U::TutorialGetfirstuse,
                            U::PresentList,
                            U::ItemList,
                            U::UserStatus}},
                std::move(callbacks));
}

}
