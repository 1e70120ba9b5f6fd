#pragma once

#include "App/Common/UI/FrameController.h"
#include "App/Common/UI/Modal/ModalItems.h"
#include "Vestra/CommonUI/ICommonModalController.h"

namespace Engine
{
class Image;
class LayoutElement;
class Mask;
class RectMask;
class ScrollRect;
class Text;
}

namespace App::Common::UI
{

/// The standard dialog frame: a title bar, a scrolling content area and rows of buttons.
///
/// A button without an action closes the dialog, and one without any text is hidden. The back key does what the close
/// button does, unless a later set-up takes it: a negative or advert button, a button without an action, or the only
/// button of a `OneP1` dialog that has no close button.
class CommonModalController : public FrameController, public ICommonModalController
{
public:
    enum class SpriteIcon
    {
        None,
        Dia,
        Ticket,
        Key,
        Gold,
        FreeTicketPoint
    };

    using ContentHeight = Vestra::CommonUI::ContentHeight;

    static constexpr float HorizontalValueZ = -90;

    using ICommonModalController::SetupViewContent;

    bool IsShowing() const override { return IsOpen(); }
    void SetupBegin(ButtonLayout layout, const std::string& title, ModalOptions options = {}) override;
    void SetupHorizontal() { SetHorizontal(true); }
    Ref<SceneObject> SetupViewContent(ContentHeight size, Ref<SceneObject> viewContent,
                                      bool isScrollClamp = true) override;

    void SetupPositiveButton(ButtonPos pos, const std::string& pText2, Action clickAction = {}, bool isPlaySe = true);
    /// `pText1` is a small line above the icon and `pText2`.
    void SetupPositiveIconButton(ButtonPos pos, SpriteIcon pIcon, const std::string& pText1, const std::string& pText2,
                                 Action clickAction = {}, bool isPlaySe = true);
    void SetupNegativeButton(ButtonPos pos, const std::string& nText, Action clickAction = {}, bool isPlaySe = true);
    void SetupSpeedUpButton(ButtonPos pos, const std::string& sText, Action clickAction = {}, bool isPlaySe = true);
    void SetupSpeedUpIconButton(ButtonPos pos, SpriteIcon sIcon, const std::string& sText, Action clickAction = {},
                                bool isPlaySe = true);
    /// The advert buttons bring their own wording.
    void SetupWatchAdsButton(ButtonPos pos, bool isAdsLimited, Action clickAction = {}, bool isPlaySe = true);
    void SetupTextInButtonArea(const std::string& nText);
    void SetupTextInLine0ButtonArea(const std::string& nText);
    void SetButtonInteractable(ButtonPos pos, bool interactable);

    void Show(ShowOptions options = {}) override;
    void Close(Action action = {}) override;
    void SetCloseEndCallback(Action action) override { closeEndCallback = std::move(action); }
    float GetContentHeight() const { return currentContentHeight; }

    Ref<Image> fullBaseImage;
    Ref<Image> baseImage;
    Ref<LayoutElement> titleLayout;
    Ref<Text> titleText;
    Ref<SceneObject> titleBackgroundImage;
    Ref<SceneObject> specialTitleBackgroundImage;
    Ref<CommonButton> closeButton;

    Ref<LayoutElement> contentLayout;
    /// Keeps the scrolled sheet as tall as the area, so that content may fill it or sit in its middle.
    Ref<LayoutElement> sheetLayout;
    Ref<ScrollRect> contentScrollRect;
    Ref<RectMask> contentRectMask2D;
    Ref<Image> contentMaskImage;
    Ref<Mask> contentMask;

    Ref<LayoutElement> buttonAreaTextLine0Layout;
    Ref<LayoutElement> buttonAreaLine0Layout;
    Ref<LayoutElement> buttonAreaLine1Layout;
    Ref<LayoutElement> buttonAreaTextLineLayout;
    Ref<LayoutElement> buttonAreaLine2Layout;
    Ref<TextModalContentItem> line0ButtonAreaTextItem;
    Ref<ModalButtonItem> line0CenterButtonItem;
    Ref<ModalButtonItem> leftButtonItem;
    Ref<ModalButtonItem> rightButtonItem;
    Ref<TextModalContentItem> buttonAreaTextItem;
    Ref<ModalButtonItem> centerButtonItem;

protected:
    void OnCreated() override;
    void OnHidden() override;

private:
    enum class Answer
    {
        Positive,
        Negative
    };

    void SetupTitle(const std::string& title, bool isSpecialTitle);
    void SetupRows(ButtonLayout layout);
    void SetHorizontal(bool isHorizontal);
    float AdjustedHeight(float height) const;
    void SetContentHeight(float height);
    ModalButtonItem& GetModalButtonItem(ButtonPos pos) const;
    /// Shows only `button` in the slot; with none the slot is left empty.
    void SetupCommonButton(ButtonPos pos, Ref<CommonButton> button, Answer answer, Action clickAction, bool isPlaySe);
    /// Makes every button usable again.
    void ButtonReset();

    ButtonLayout buttonLayout = ButtonLayout::None;
    float titleBaseHeight = 0;
    float buttonAreaLine1BaseHeight = 0;
    float buttonAreaTextLineBaseHeight = 0;
    float currentContentHeight = 0;
};

}
