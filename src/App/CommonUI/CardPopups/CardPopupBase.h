#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI::CardPopups
{

/// Takes whether to close at once.
using CloseRequest = std::function<void(bool)>;
using OptionalUserCard = std::optional<Api::CardList::UserCard>;

/// A card as the player has it, or as the master describes it when they do not.
struct CardStanding
{
    CardStanding(const OptionalUserCard& userCard, const Api::CardMst::Card& mstCard);

    bool isOwned = false;
    int level = 0;
    std::int64_t charm = 0;
};

/// What the detail, spar and level-up popups share. They take turns in one frame.
class CardPopupBase : public Component
{
public:
    void Close(Action action = {}, bool immidiate = false);
    bool IsShowing() const;
    bool IsLoadPackageExec() const { return loadedPackage.has_value(); }

    Ref<CommonPopupController> commonPopupController;

protected:
    virtual void OpenEndAction() {}
    virtual void CloseEndAction();

    /// A host with a close action of its own gets every request, and closes the popup itself.
    CloseRequest WrapClose(Action onClose);
    /// Unless it is loaded; `Close` then queues it for unloading.
    Routine LoadPackage(Package kind);
    /// A load's target: one of this controller's own fields.
    Vestra::ResourceData::PictureTarget Into(TexturePtr& field);
    /// After a level-up, as its popup is put away by its button or the back key: the card and item lists from the
    /// server, then `next` when they came.
    Routine RefreshAfterLevelUp(Action next);
    /// From the card list that was last fetched.
    OptionalUserCard FindUserCard(const std::string& cardCd) const;

    /// Takes the frame and the back key, so it comes after all that may fail.
    template <class Content>
    Ref<Content> Begin(const Ref<Content>& baseContentObject)
    {
        return BeginWith(baseContentObject->Owner())->template GetComponent<Content>();
    }

    void CompleteSetup();

    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;

private:
    Ref<SceneObject> BeginWith(Ref<SceneObject> content);

    std::optional<Package> loadedPackage;
};

/// What their contents share.
class CardPopupContent : public Component
{
public:
    void OnClickCloseButton() { Invoke(onClose, false); }
    void OnImmidiateClose() { Invoke(onClose, true); }

protected:
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
    CloseRequest onClose;

    /// Taps also arrive while the frame fades. What starts then could neither close it nor outlive it.
    bool IsFrameAtRest() const;
    /// Closes the frame directly: the controller's close-end action does not run.
    void CloseFrame(Action next) const;
};

}
