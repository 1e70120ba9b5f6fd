/*
 * Builds the two take-over screens and the contents of their dialogs. Each layout receives its
 * controller, creates the nodes and stores refs to texts, fields and dialogs in the controller's
 * slots with `Into`. Button presses return to the controller through `Bind`. Slots stay empty
 * until the layout has run, so a controller can use them only after that.
 */
#include "App/Common/UI/UI.h"
#include "App/TakeOver/TakeOverSceneController.h"
#include "App/TakeOver/TakeOverSettingSceneController.h"
#include "Engine/UI/InputField.h"

namespace App::TakeOver
{

namespace
{

/// Longer than any valid entry, so that a wrong one is refused rather than cut down to a valid one.
constexpr int FieldLimit = 32;

// Puts a caption above a text field and stores the field itself, not the column, in `slot`. `name`
// goes to the field's node, so it should differ between fields of one screen.
Node Field(const std::string& name, std::string_view labelKey, std::string_view placeholderKey, bool isPassword,
           Ref<InputField>& slot)
{
    const Node field = Theme::TextField(placeholderKey, {.characterLimit = FieldLimit, .isPassword = isPassword});
    return Column({.spacing = Space::XS}, Theme::Label(labelKey, {.size = TypeSize::Caption, .color = Palette::Bronze}),
                  field.Name(name).Into(slot));
}

/// A name or an id, large and in a well.
Node Highlight(Ref<CommonText>& slot)
{
    const Node text = Theme::Title({}, {.size = 40, .color = Palette::Rose, .singleLine = true}).Into(slot);
    // A nickname can contain characters that look like markup; with rich text off they are shown
    // as typed. The slot is usable here only because `Into` filled it on the line before.
    slot->EditStyle().richText = false;
    return Theme::Panel(PanelKind::Inset, text);
}

// Shared by the setting screen and the finish dialog, which differ only in the handler they pass.
Node CopyButton(Action onClick)
{
    return Theme::Button(TakeOverSettingSceneController::LocalizeKey::RegistFinishModalIdCopy,
                         {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_copy"})
        .Name("CopyId")
        .AlignSelf(Align::Center)
        .OnClick(std::move(onClick));
}

// The content is given to `c.content` as a template, and `nicknameText` is the slot for the name
// the player is asked to confirm.
Node ConfirmLayout(TakeOverConfirmModalController& c)
{
    return Node().Template(
        c.content, Theme::DialogContent(Theme::Body("TAKE_OVER_CONFIRM_MESSAGE"), Highlight(c.nicknameText),
                                        Theme::Caption("TAKE_OVER_CONFIRM_ATTENTION", {.color = Palette::Warning})));
}

Node BonusContentLayout(TakeOverSettingBonusModalContentItem& c)
{
    const Node picture = RawPicture().Size(576, 180).Into(c.thumbnail);
    // Shows the whole picture inside the 576 by 180 box without cropping or stretching: one of 600
    // by 600 is scaled by 0.3 to 180 by 180.
    c.thumbnail->SetFit(RawImage::Fit::Contain);
    return Theme::DialogContent(picture, Theme::Body("TAKE_OVER_SETTING_REGIST_BONUS_MODAL_MESSAGE"));
}

Node BonusLayout(TakeOverSettingRegistBonusModalController& c)
{
    // Goes through `Build` because the content has a controller of its own, which holds the
    // thumbnail slot.
    return Node().Template(c.content, Build(BonusContentLayout));
}

Node FinishLayout(TakeOverSettingRegistFinishModalController& c)
{
    return Node().Template(
        c.content,
        Theme::DialogContent(Theme::Body(TakeOverSettingSceneController::LocalizeKey::RegistFinishModalMessage),
                             Highlight(c.idText),
                             CopyButton(Bind(&c, &TakeOverSettingRegistFinishModalController::OnClickIdCopy))));
}

}

Node TakeOverLayout(TakeOverSceneController& c)
{
    const Node form = Theme::Panel(
        PanelKind::Ornate, Theme::Icon("icon_letter", 120), Theme::Body("TAKE_OVER_DESCRIPTION"),
        Theme::ValueRow("TAKE_OVER_CURRENT_ID", Theme::Value().Into(c.friendSearchCodeText)), Theme::Divider(),
        Field("Id", "TAKE_OVER_ID", "TAKE_OVER_ID_PLACEHOLDER", false, c.idField),
        Field("Password", "TAKE_OVER_PASSWORD", "TAKE_OVER_PASSWORD_PLACEHOLDER", true, c.passwordField),
        Spacer(Space::S),
        Theme::Button("TAKE_OVER").Name("TakeOver").OnClick(Bind(&c, &TakeOverSceneController::OnClickTakeOver)));
    // The dialogs are added to the screen beside the form. Only the confirm dialog gets its
    // content here; the failed and complete ones are bare nodes carrying their controllers.
    return Theme::Screen(Backdrop::Harbour, Column({.justify = Justify::Center}, form))
        .Add(Build(ConfirmLayout).Into(c.confirmModal), Node().With(c.failedModal), Node().With(c.completeModal));
}

Node TakeOverSettingLayout(TakeOverSettingSceneController& c)
{
    const Node id = Theme::Panel(Theme::SectionTitle("TAKE_OVER_ID"), Highlight(c.idText),
                                 CopyButton(Bind(&c, &TakeOverSettingSceneController::OnClickIdCopy)));
    // `statusText` starts empty for the controller to fill. The password is entered in two
    // separate fields, each with its own slot, so that the controller can compare them.
    const Node password = Theme::Panel(
        Theme::SectionTitle("TAKE_OVER_PASSWORD"), Theme::Body({}, {.bold = true}).Into(c.statusText),
        Field("Password", "TAKE_OVER_SETTING_NEW_PASSWORD", "TAKE_OVER_PASSWORD_PLACEHOLDER", true, c.passwordField),
        Field("PasswordConfirm", "TAKE_OVER_SETTING_PASSWORD_CONFIRM", "TAKE_OVER_PASSWORD_PLACEHOLDER", true,
              c.passwordConfirmField),
        Theme::Button("TAKE_OVER_SETTING_REGIST_BUTTON")
            .Name("Register")
            .OnClick(Bind(&c, &TakeOverSettingSceneController::OnClickRegist)));
    return Theme::Screen(Backdrop::Harbour, Column({.spacing = Space::M, .justify = Justify::Center}, id, password))
        .Add(Build(BonusLayout).Into(c.registBonusModal), Build(FinishLayout).Into(c.registFinishModal));
}

}
