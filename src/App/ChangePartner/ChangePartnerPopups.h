/*
 * Declares the two popups of partner selection, each as a content component that holds the widget
 * refs and a controller that fills them. The layout functions bind the refs, and the controllers
 * reach the widgets only through them.
 */
#pragma once

#include "App/ChangePartner/Chara.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

// The popups of partner selection.
namespace App::ChangePartner
{

/// Which ends of a character's two routes the player has reached.
struct ClearFlags
{
    // All flags start false, so an end the caller does not set keeps its mark hidden.
    bool aRouteClear = false;
    bool aRouteMax = false;
    bool bRouteClear = false;
    bool bRouteMax = false;
    // Independent of the route flags above: setting both of those does not set this one.
    bool allRouteClear = false;
    bool allRouteMax = false;
};

class ChangePartnerClearBonusPopupContent : public Component
{
public:
    Ref<RawImage> clearBonusImage;
    Ref<CommonText> storyText;
    Ref<SceneObject> aRouteClear;
    Ref<SceneObject> aRouteMax;
    Ref<SceneObject> bRouteClear;
    Ref<SceneObject> bRouteMax;
    Ref<SceneObject> allRouteClear;
    Ref<SceneObject> allRouteMax;
    Ref<CommonButton> CloseButton;
};

/// The record of a character's cleared routes.
class ChangePartnerClearBonusPopupController : public Component
{
public:
    static Node Make();

    // Does everything in one call: blocks input, fills the content and opens the popup.
    void Show(const Models::Chara& character, const std::string& storyOutline, const ClearFlags& flags);

    // The template from Make. Show writes to the content returned by the popup controller instead.
    Ref<ChangePartnerClearBonusPopupContent> baseContentObject;

private:
    Inject<CommonPopupController> commonPopupController;
    Inject<ICommonUIManager> ui;
    // Replaced on each Show with the content the popup controller returned.
    Ref<ChangePartnerClearBonusPopupContent> instantiatedContent;
};

class NewCharaSelectedPopupContent : public Component
{
public:
    Ref<RawImage> remindRawImage;
    Ref<CommonText> contentTitleText;
    Ref<CommonText> contentDescriptionText;
    Ref<CommonButton> read2PButton;
    Ref<CommonButton> nextButton;
    Ref<CommonButton> closeButton;
    Ref<CommonButton> bgButton;
};

/// Greets the first choice of a new partner, which no flow opens.
class NewCharaSelectedPopupController : public Component
{
public:
    // Read anew on each SetupBegin; nothing is cached here.
    static constexpr char PicturePath[] = "Localize/Chara_Selected_Pic.png";

    static Node Make();

    void SetupBegin(bool isHelp, bool isInTutorial, Action nextAction, Action statusAction);
    void Close(Action callback = {});

    Ref<NewCharaSelectedPopupContent> baseContentObject;

private:
    // Expects the content the popup controller returned, and runs before the popup is shown.
    void Setup(NewCharaSelectedPopupContent& content, TexturePtr picture, bool isHelp, bool isInTutorial,
               Action nextAction, Action statusAction);

    Inject<CommonPopupController> commonPopupController;
    Inject<ICommonUIManager> ui;
};

}
