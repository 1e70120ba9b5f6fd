/*
 * Holds the steps that the card popups share: loading a package, putting content into the common
 * frame, opening it and closing it again. A popup's coroutine loads what it needs, calls
 * `BeginWith` to register its actions and place the content, and finishes with `CompleteSetup`.
 * `Close` runs the popup's own `CloseEndAction` before the caller's action.
 */
#include "App/CommonUI/CardPopups/CardPopupBase.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::CardPopups
{

// A record with `opened_at` at 0 counts as not owned, which gives level 0 and the master's charm.
// `isOwned` has to be declared before the other two members, because they are initialised from it.
CardStanding::CardStanding(const OptionalUserCard& userCard, const Api::CardMst::Card& mstCard)
    : isOwned(userCard && userCard->opened_at > 0), level(isOwned ? userCard->synthesis_count : 0),
      charm(isOwned ? userCard->parameter : mstCard.parameter)
{
}

void CardPopupBase::Close(Action action, bool immidiate)
{
    // Set only if this popup loaded the package itself, so one that was already there is left
    // alone.
    if (loadedPackage)
        packageDataManager->UnloadPackage({*loadedPackage}, true);
    // Bound through the virtual method, so a derived popup's override runs, and `action` starts
    // after its cleanup.
    const Action closeEnd = [own = Bind(this, &CardPopupBase::CloseEndAction), action = std::move(action)] {
        own();
        Invoke(action);
    };
    if (immidiate)
        commonPopupController->CloseImmidiate(closeEnd);
    else
        commonPopupController->Close(closeEnd);
}

bool CardPopupBase::IsShowing() const
{
    return commonPopupController->IsShowing();
}

void CardPopupBase::CloseEndAction()
{
    commonUIManager->InputOK();
}

CloseRequest CardPopupBase::WrapClose(Action onClose)
{
    if (onClose)
        return [onClose = std::move(onClose)](bool) { onClose(); };
    // The open last parameter is `immidiate`, which the caller of the request supplies.
    return Bind(this, &CardPopupBase::Close, Action());
}

Routine CardPopupBase::LoadPackage(Package kind)
{
    // Forgets the package of an earlier showing, so that `Close` does not unload it on behalf of
    // this one.
    loadedPackage.reset();
    if (!packageDataManager->IsLoadPackage(kind))
    {
        loadedPackage = kind;
        co_await packageDataManager->LoadPackageCoroutine({kind}, {.isAutoUnload = true});
    }
    // No package can be found while another is being loaded.
    while (packageDataManager->CurrentStatus() == PackageDataManager::Status::Busy)
        co_await NextFrame();
}

Vestra::ResourceData::PictureTarget CardPopupBase::Into(TexturePtr& field)
{
    // `field` is held by reference until the picture arrives, so it has to be a member of the
    // popup, not a local.
    return Guard(this, [&field](TexturePtr texture) { field = std::move(texture); });
}

Routine CardPopupBase::RefreshAfterLevelUp(Action next)
{
    Api::BetaRequest request;
    request.SetRequestData({}, {Api::Fresh(Api::UserApi::CardList), Api::Fresh(Api::UserApi::ItemList)});
    co_await request.Request();
    if (request.IsSucceeded())
        Invoke(next);
}

OptionalUserCard CardPopupBase::FindUserCard(const std::string& cardCd) const
{
    const auto cardList = apiRequestManager->Get<Api::CardList>();
    const auto* userCard = cardList.GetByCardCd(cardCd);
    // Returns a copy, since `cardList` ends with this call.
    return userCard ? OptionalUserCard(*userCard) : std::nullopt;
}

Ref<SceneObject> CardPopupBase::BeginWith(Ref<SceneObject> content)
{
    // The back key closes as the popup's own close does, giving up the pictures that the popup loaded.
    commonPopupController->SetupBegin({.closeAction = Bind(this, &CardPopupBase::Close, Action(), false),
                                       .openEndAction = Bind(this, &CardPopupBase::OpenEndAction),
                                       .closeEndAction = Bind(this, &CardPopupBase::CloseEndAction)});
    return commonPopupController->SetupViewContent(std::move(content));
}

void CardPopupBase::CompleteSetup()
{
    // An open frame only gets the new content, and would never report its opening again.
    if (commonPopupController->GetStatus() == CommonPopupController::Status::Main)
        OpenEndAction();
    commonPopupController->Show();
    commonUIManager->InputOK();
}

bool CardPopupContent::IsFrameAtRest() const
{
    // The content has to sit below a `CommonPopupController`, because the lookup result is used
    // without a check.
    return Owner()->GetComponentInParent<CommonPopupController>()->GetStatus() == CommonPopupController::Status::Main;
}

void CardPopupContent::CloseFrame(Action next) const
{
    Owner()->GetComponentInParent<CommonPopupController>()->Close(std::move(next));
}

}
