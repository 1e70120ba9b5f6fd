/*
 * Builds the nodes of the consent gate and fills the refs that its controllers work with. Make
 * puts five dialog components under one MinorsController, and most of them get their content as a
 * template that their Show hands to the modal frame. Into links a built element to its ref, so
 * each ref that a Show or OnStart uses has to be filled here.
 */
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Shop/Compliance/MinorsController.h"

namespace App::Shop::Compliance
{

using namespace Theme;

namespace
{

constexpr float ChoiceWidth = 200;

// One field of the birth form: a button with a value and a down glyph, followed by its unit. The
// value starts empty and is set when the dialog is shown. The button and text are taken by
// reference, because Into fills the caller's refs.
Node Choice(std::string_view name, std::string_view unitKey, Ref<CommonButton>& button, Ref<CommonText>& text)
{
    return Row({.spacing = Space::S, .align = Align::Center},
               CellButton(Row({.padding = Space::S}, Heading({}, {.align = TextAnchor::MiddleCenter}).Grow().Into(text),
                              Glyph("glyph_down", 28)))
                   .Width(ChoiceWidth)
                   .Name(std::string(name))
                   .Into(button),
               Body(unitKey));
}

Node RegistrationLayout(AgeRegistModalContent& c)
{
    return DialogContent(Paragraph("MINOR_MODAL_01", {.align = TextAnchor::MiddleCenter}),
                         Row({.spacing = Space::L, .align = Align::Center},
                             Choice("Year", "MINOR_MODAL_YEAR_UNIT", c.YearButton, c.YearButtonText),
                             Choice("Month", "MINOR_MODAL_MONTH_UNIT", c.MonthButton, c.MonthButtonText)));
}

// Both headings start without text; AgeConfModalController::Show writes the birth month and the
// age into them.
Node ConfirmationLayout(AgeConfModalContent& c)
{
    return DialogContent(Paragraph("MINOR_MODAL_05", {.align = TextAnchor::MiddleCenter}),
                         Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.YearMonthText),
                         Heading({}, {.color = Palette::Rose, .align = TextAnchor::MiddleCenter}).Into(c.AgeText));
}

// Has no refs to fill, so it takes no content component and is called directly in Make, where the
// layouts with refs go through Build.
Node ConsentLayout()
{
    return DialogContent(Heading("MINOR_MODAL_08_TITLE", {.align = TextAnchor::MiddleCenter}),
                         Paragraph("MINOR_MODAL_08"));
}

Node RefusalLayout()
{
    return DialogContent(Paragraph("MINOR_MODAL_09", {.align = TextAnchor::MiddleCenter}));
}

}

Node MinorsController::Make()
{
    return Build<MinorsController>([](MinorsController& c) {
        return Node().Add(Build<AgeRegistModalController>([](AgeRegistModalController& dialog) {
                              return Node().Template(dialog.content, Build(RegistrationLayout));
                          }).Into(c._ageRegist),
                          Build<AgeRegistPickerModalController>([](AgeRegistPickerModalController& dialog) {
                              // The list picker is a child of the dialog and not a template, since
                              // the dialog calls it directly and does not use the modal frame.
                              return Node().Add(ListPicker().Into(dialog.picker));
                          }).Into(c._ageRegistPicker),
                          Build<AgeConfModalController>([](AgeConfModalController& dialog) {
                              return Node().Template(dialog.content, Build(ConfirmationLayout));
                          }).Into(c._ageConf),
                          Build<MinorConfModalController>([](MinorConfModalController& dialog) {
                              return Node().Template(dialog.content, ConsentLayout());
                          }).Into(c._minorConf),
                          Build<MinorConfErrorModalController>([](MinorConfErrorModalController& dialog) {
                              return Node().Template(dialog.content, RefusalLayout());
                          }).Into(c._minorErrorConf));
    });
}

}
