#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Profile/AccountBindingModalController.h"
#include "App/Profile/BirthdaySetModalController.h"
#include "App/Profile/ProfileTextEditModalController.h"
#include "Engine/UI/InputField.h"

namespace App::Profile::MyProfile
{

namespace
{

using namespace Theme;

Node Choice(std::string_view labelKey, const char* name, Ref<CommonText>& text, Ref<CommonButton>& button)
{
    const Node face = Row({.spacing = Space::S, .padding = {Space::M, 0}},
                          Value({}, {.align = TextAnchor::MiddleCenter}).Grow().Into(text), Glyph("glyph_down", 28));
    return Column({.spacing = Space::XS}, Caption(labelKey, {.color = Palette::Muted}),
                  ButtonPlate(face, ButtonKind::Sub).Width(220).Name(name).Into(button));
}

Node BirthdayInputLayout(BirthdaySetModalContentItem& c)
{
    return DialogContent(Body("MY_PROFILE_BIRTHDAY_SET_MODAL_MESSAGE", {.align = TextAnchor::MiddleCenter}),
                         Row({.spacing = Space::L, .justify = Justify::Center},
                             Choice("MY_PROFILE_BIRTHDAY_SET_MONTH", "Month", c.monthText, c.monthButton),
                             Choice("MY_PROFILE_BIRTHDAY_SET_DAY", "Day", c.dayText, c.dayButton)),
                         Caption("MY_PROFILE_BIRTHDAY_SET_MODAL_CAUTION", {.color = Palette::Warning}));
}

Node BirthdayTextLayout(BirthdaySetModalContentItem& c)
{
    return DialogContent(Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.birthdayText));
}

Node TextInputLayout(TextEditModalContentItem& c, std::string_view placeholderKey, int lines, bool withDefault)
{
    const Node field = TextField(placeholderKey, {.lines = lines}).Name("Input").Into(c.input);
    const Node row = Row({.spacing = Space::S}, field.Grow());
    if (withDefault)
        row.Add(SmallButton("MY_PROFILE_NICKNAME_EDIT_DEFAULT").Name("DefaultName").Into(c.defaultButton));
    return DialogContent(
        row, Caption({}, {.color = Palette::Warning}).Hidden().Into(c.caution),
        Caption(withDefault ? "MY_PROFILE_NICKNAME_EDIT_MODAL_RULE" : "MY_PROFILE_SELF_INTORO_EDIT_MODAL_RULE",
                {.color = Palette::Muted}));
}

Node TextPostLayout(TextEditModalContentItem& c)
{
    return DialogContent(Panel(PanelKind::Inset, Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.post)));
}

template <class Controller>
Node TextEditLayout(Controller& c, std::string_view placeholderKey, int lines, bool withDefault)
{
    return Node()
        .Template(c.baseContentObject, Build(TextInputLayout, placeholderKey, lines, withDefault))
        .Template(c.baseConfirmContentObject, Build(TextPostLayout))
        .Template(c.baseFinishContentObject, Build(TextPostLayout));
}

Node BindingChoiceLayout(AccountBindingModalContentItem& c)
{
    const Node notSupported =
        Column(
            {.spacing = Space::M},
            Button("MY_PROFILE_ACCOUNT_BINDING_FACEBOOK", ButtonKind::Sub).Name("Facebook").Into(c.bindFacebookButton),
            Button("MY_PROFILE_ACCOUNT_BINDING_GOOGLE", ButtonKind::Sub).Name("Google").Into(c.bindGoogleButton))
            .Into(c.appleBindingNotSupport);
    const Node supported = Caption("ACCOUNT_BINDING_APPLE_SUPPORTED").Hidden().Into(c.appleBindingSupport);
    return DialogContent(Body("MY_PROFILE_ACCOUNT_BINDING_MODAL_MESSAGE", {.align = TextAnchor::MiddleCenter}),
                         notSupported, supported,
                         Caption("MY_PROFILE_ACCOUNT_BINDING_MODAL_CAUTION", {.color = Palette::Muted}));
}

}

Node BirthdaySetModalController::Make()
{
    return Build<BirthdaySetModalController>([](BirthdaySetModalController& c) {
        return Node()
            .Name("BirthdaySet")
            .Template(c.baseContentObject, Build(BirthdayInputLayout))
            .Template(c.baseConfirmContentObject, Build(BirthdayTextLayout))
            .Template(c.baseFinishContentObject, Build(BirthdayTextLayout))
            .Add(ListPicker().Into(c.listPickerModal));
    });
}

Node NicknameEditModalController::Make()
{
    return Build<NicknameEditModalController>([](NicknameEditModalController& c) {
        return TextEditLayout(c, "MY_PROFILE_NICKNAME_EDIT_PLACEHOLDER", 1, true).Name("NicknameEdit");
    });
}

Node SelfIntroEditModalController::Make()
{
    return Build<SelfIntroEditModalController>([](SelfIntroEditModalController& c) {
        return TextEditLayout(c, "MY_PROFILE_SELF_INTORO_EDIT_PLACEHOLDER", 3, false).Name("SelfIntroEdit");
    });
}

Node AccountBindingModalController::Make()
{
    return Build<AccountBindingModalController>([](AccountBindingModalController& c) {
        return Node()
            .Name("AccountBindingModal")
            .Template(c.baseContentObject, Build(BindingChoiceLayout))
            .Add(AccountBinding::AccountBindingSceneModalController::Make().Into(c.steps));
    });
}

}
