/*
 * Lays out the settings dialog: four sliders, the backlog button, the button that leaves the story
 * and the one that resumes it. The layout wires the handlers of `StorySettingModalController` and
 * fills its references, and the current values come later, through `Init`.
 */
#include "App/CommonUI/Story/StoryReader.h"
#include "App/CommonUI/Story/StorySettingModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/Slider.h"

namespace App::CommonUI::Story
{
namespace
{

using Controller = StorySettingModalController;

// The range is that of the volumes, in ten steps: a handle at 7 is read back as the normalized
// value 0.7. Text speed overrides it with 1 to 5.
struct Setting
{
    std::string name;
    std::string_view key;
    float min = 0, max = 10;
};

/// It moves in whole steps, so that a drag plays the sample sound once a step.
Node SliderRow(const Setting& setting, Ref<Slider>& slot, Action onChange)
{
    // `Into` fills the slot, which the following lines use to configure the slider.
    const Node slider = Theme::Slider().Name(setting.name).Grow().Into(slot);
    slot->SetRange(setting.min, setting.max);
    slot->SetWholeNumbers(true);
    // Wired last, so that setting the range cannot reach the controller, which has no context yet.
    // The new value is dropped because the handlers read the slider themselves.
    slot->valueChanged.Wire([onChange](float) { onChange(); });
    return Row({.spacing = Space::S}, Theme::Label(setting.key).Width(136), slider);
}

Node WayOut(Controller& c)
{
    const Node buttons = Stack().With(c.skipButtonToggle);
    // The order of the keys is the order of `SkipButtonType`, as the controller picks one by
    // index. All four start hidden, lie in one place and share a handler, so they differ in their
    // wording alone.
    for (const char* key : {"STORY_READER_TO_HOME", "SKIP", "STORY_READER_TO_MINIGAME", "STORY_READER_TO_EVENT"})
        buttons.Add(Theme::Button(key, ButtonKind::Sub)
                        .Name("Return")
                        .Hidden()
                        .OnClick(Bind(&c, &Controller::OnClickReturnButton))
                        .Into(c.skipButtonToggle->toggles));
    return buttons;
}

Node SettingLayout(Controller& c)
{
    // The negative spacing lets neighbouring rows overlap by 20, which brings the sliders closer
    // together than their own heights would.
    const Node sliders = Column(
        {.spacing = -20}, SliderRow({"Bgm", "STORY_READER_BGM"}, c.bgmVolume, Bind(&c, &Controller::OnChangeBgmVolume)),
        SliderRow({"Se", "STORY_READER_SE"}, c.seVolume, Bind(&c, &Controller::OnChangeSeVolume)),
        SliderRow({"Voice", "STORY_READER_VOICE"}, c.voiceVolume, Bind(&c, &Controller::OnVChangeVoiceVolume)),
        SliderRow({"TextSpeed", "STORY_READER_TEXT_SPEED", 1, 5}, c.textSpeed,
                  Bind(&c, &Controller::OnChangeTextSpeed)));
    const Node textLog = Theme::Button("STORY_READER_LOG", {.kind = ButtonKind::Sub, .icon = "glyph_log"});
    return Column(
               {.spacing = Space::S}, sliders,
               Row({.spacing = Space::M, .justify = Justify::Center},
                   textLog.Name("TextLog").OnClick(Bind(&c, &Controller::OnClickTextLogButton)), WayOut(c)),
               Theme::Button("STORY_READER_RESUME").Name("Resume").OnClick(Bind(&c, &Controller::OnClickCloseButton)))
        .Name("StorySettings");
}

}

Node StorySettingDialog()
{
    return Build(SettingLayout);
}

}
