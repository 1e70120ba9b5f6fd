/*
 * Gathers references to the story scene's shared dialogs in one component. Screens below it do not
 * keep references of their own: they call Of, which climbs from the screen's object to this
 * component, and then use the dialog they need.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "Engine/Core/SceneObject.h"

namespace App::StoryScene
{

/// The dialogs that all modes of the story scene share. `ConfirmModalController::AddTo` puts them on the scene's root.
class StoryDialogs : public Component
{
public:
    static Node AddTo(const Node& host);
    // The result is dereferenced without a test, so the screen must already be attached at or
    // below the node that carries StoryDialogs.
    static StoryDialogs& Of(const Component& screen) { return *screen.Owner()->GetComponentInParent<StoryDialogs>(); }

    Ref<TutorialInfoModalController> tutorialInfoModal;
    Ref<TokushohoPopupController> tokushohoPopup;
    Ref<BasicWebViewModalController> webViewModal;
    Ref<LetterDetailPopupController> letterPopup;
    Ref<CardDetailPopupController> cardDetailPopup;
};

}
