/*
 * Builds the settings and help page and the sound sliders, which appear both in a dialog and on a
 * page of their own. Small helpers turn a table of names, text keys and handlers into headed
 * columns of buttons. Widgets that a controller must reach later are stored in its Ref fields
 * through Into, so the layout has to be built before the controller uses those fields. Clicks and
 * slider moves go straight to methods of the controller passed in.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/ConfigHelp/ConfigHelpSceneController.h"
#include "App/ConfigHelp/SettingSound.h"
#include "Engine/UI/Slider.h"

namespace App::ConfigHelp
{

using namespace Theme;

namespace
{

using Controller = ConfigHelpSceneController;

// One row of a menu table. The views do not own their text, so name and key must outlive the row's
// construction; string literals do.
struct Entry
{
    std::string_view name;
    std::string_view key;
    void (Controller::*handler)();
};

// The handler pointer is copied into the binding, so the Entry itself may be a temporary.
Node EntryRow(Controller& c, const Entry& entry)
{
    const Node face =
        Row({.spacing = Space::M, .padding = {Space::L, Space::M}}, Label(entry.key).Grow(), Glyph("glyph_next", 28));
    return CellButton(face).Name(std::string(entry.name)).OnClick(Bind(&c, entry.handler));
}

// An empty entry list is fine and gives a column with only its heading, to which the caller can
// add rows, as the account section does.
Node Section(Controller& c, std::string_view titleKey, std::initializer_list<Entry> entries)
{
    const Node column = Column({.spacing = Space::S}, SectionTitle(titleKey));
    for (const Entry& entry : entries)
        column.Add(EntryRow(c, entry));
    return column;
}

Node SliderRow(std::string_view name, std::string_view key, Ref<Engine::Slider>& slot, Action onChange)
{
    // Into fills the slot, and the lines below dereference it, so this must come first.
    const Node slider = Theme::Slider().Name(std::string(name)).Grow().Into(slot);
    // With whole numbers, the range gives eleven positions, 0 to 10.
    slot->SetRange(0, 10);
    slot->SetWholeNumbers(true);
    // Wired after the range is set, so that setup cannot trigger onChange. The new value is
    // dropped here, so the handler has to read it from the slider. The action is captured by copy
    // because it is called long after this function returns.
    slot->valueChanged.Wire([onChange](float) { onChange(); });
    // The fixed label width lines up the sliders of all rows, however long the translated label
    // is.
    return Row({.spacing = Space::M}, Label(key).Width(150), slider);
}

// A template because the two sound classes share no type here: they name their slider fields
// differently, so the slots are passed in, while the three OnChange methods must have the same
// names in both.
template <class Sliders>
Node SlidersLayout(Sliders& c, Ref<Engine::Slider>& bgm, Ref<Engine::Slider>& se, Ref<Engine::Slider>& voice)
{
    return Column({.spacing = Space::L, .padding = {Space::M, Space::L}},
                  SliderRow("Bgm", "CONFIG_HELP_SOUND_BGM", bgm, Bind(&c, &Sliders::OnChangeBgm)),
                  SliderRow("Se", "CONFIG_HELP_SOUND_SE", se, Bind(&c, &Sliders::OnChangeSe)),
                  SliderRow("Voice", "CONFIG_HELP_SOUND_VOICE", voice, Bind(&c, &Sliders::OnChangeVoice)));
}

Node SoundContentLayout(SettingSoundModalContentItem& c)
{
    return DialogContent(SlidersLayout(c, c.bgmSlider, c.seSlider, c.voiceSlider), Caption("CONFIG_HELP_SOUND_NOTE"));
}

Node SoundPageLayout(SettingSoundController& c)
{
    return SlidersLayout(c, c._bgmSlider, c._seSlider, c._voiceSlider);
}

}

Node SettingSoundModalController::Make()
{
    // The dialog gets its content as a template stored in c.content, whereas the page below is
    // built directly.
    return Build<SettingSoundModalController>(
        [](SettingSoundModalController& c) { return Node().Template(c.content, Build(SoundContentLayout)); });
}

Node SettingSoundController::Make()
{
    return Build(SoundPageLayout);
}

Node ConfigHelpLayout(ConfigHelpSceneController& c)
{
    // These two rows are added by hand because the controller needs a Ref to each, and an Entry
    // has no place for one.
    const Node account = Section(c, "CONFIG_HELP_SECTION_ACCOUNT", {});
    account.Add(
        EntryRow(c, {"Subscription", "CONFIG_HELP_MENU_TITLE_SUBSCRIPTION",
                     &Controller::OnClickSubscriptionManagementButton})
            .Into(c.subscriptionManagementButton),
        EntryRow(c, {"DeleteAccount", "CONFIG_HELP_BUTTON_ACCOUNT_DELETE", &Controller::OnClickDeleteAccountButton})
            .Hidden()
            .Into(c.deleteAccountButton));
    // The top inset keeps the first heading off the paper's lace border.
    const Node menu = Column(
        {.spacing = Space::L, .padding = {0, Space::XL, 0, Space::M}},
        Section(c, "CONFIG_HELP_SECTION_SETTING",
                {{"SettingSound", "CONFIG_HELP_MENU_TITLE_SETTING_SOUND", &Controller::OnClickSettingSoundButton}}),
        Section(c, "CONFIG_HELP_SECTION_HELP",
                {{"Help", "CONFIG_HELP_MENU_TITLE_HELP", &Controller::OnClickHelpButton},
                 {"TermsOfService", "CONFIG_HELP_MENU_TITLE_TERMSOFSERVICE", &Controller::OnClickTermOfServiceButton},
                 {"PrivacyPolicy", "CONFIG_HELP_MENU_TITLE_PRIVACYPOLICY", &Controller::OnClickPrivactPolicyButton},
                 {"PaymentServicesAct", "CONFIG_HELP_MENU_TITLE_PAYMENTSERVICESACT",
                  &Controller::OnClickPaymentServicesActButton},
                 {"AccountTrading", "CONFIG_HELP_MENU_TITLE_ACCOUNTTRADING", &Controller::OnClickAccountTradingButton},
                 {"NGCopyright", "CONFIG_HELP_MENU_TITLE_NG_COPYRIGHT", &Controller::OnClickNGCopyRightButton},
                 {"Copyright", "CONFIG_HELP_MENU_TITLE_COPYRIGHT", &Controller::OnClickCopyrihgtButton},
                 {"License", "CONFIG_HELP_MENU_TITLE_LICENSE", &Controller::OnClickLicenseButton},
                 {"Credits", "CONFIG_HELP_MENU_TITLE_CREDITS", &Controller::OnClickCreditsButton}}),
        Section(c, "CONFIG_HELP_SECTION_CONTACT",
                {{"ContactUs", "CONFIG_HELP_MENU_TITLE_CONTACTUS", &Controller::OnClickContactUsButton},
                 {"InquiryForm", "CONTACTUS_TITLE", &Controller::OnClickContactUsButtonJa},
                 {"Minority", "CONFIG_HELP_MENU_TITLE_MINORITY", &Controller::OnClickMinorityButton},
                 {"OfficialSite", "CONFIG_HELP_MENU_TITLE_OFFICIAL_SITE", &Controller::OnClickOfficialSiteButton}}),
        account, Button("CONFIG_HELP_MENU_LINK", ButtonKind::Sub).Name("MenuLink").Hidden().Into(c.menuLinkButton));
    // The sound dialog is added to the screen itself, outside the scroll area, so it does not
    // scroll with the menu.
    return Theme::Screen(Backdrop::Paper, ScrollArea(menu).Grow())
        .Add(SettingSoundModalController::Make().Into(c.settingSoundModalController));
}

}
