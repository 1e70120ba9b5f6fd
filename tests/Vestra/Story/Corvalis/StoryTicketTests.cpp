/*
 * Checks how scene records are turned into scene data, how a ticket serves its scenes as a stream
 * of commands, and how a stopped story is taken up again. The helpers build scenes and tickets
 * from short records and a cast of one character. Serve then drains a command provider into a
 * string of words, so that a whole order of commands is compared at once. Later tests steer the
 * walk by choices, resume it in the middle and carry the resume point over a restart.
 */
#include "Support/EngineTest.h"
#include "Vestra/Story/Corvalis/Models/SceneResumeContext.h"
#include "Vestra/Story/Corvalis/Models/StoryEffect.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/Story/Corvalis/Services/DetectImageKindService.h"
#include "Vestra/Story/Driver/Commands/ImageCommands.h"
#include "Vestra/Story/Driver/Commands/SoundCommand.h"
#include "Vestra/Story/Driver/Commands/StageCommands.h"
#include "Vestra/Story/Driver/Commands/TextCommands.h"

#include <typeindex>

namespace Vestra::Story::Corvalis
{
namespace
{

using namespace Driver;
using testing::ElementsAre;

// Knows character "1" alone, with size "m", so that other codes show what happens without a master
// entry. The list points into this object and is valid no longer than it, which matters because
// the helpers pass a temporary.
struct Cast : Common::ICharaMst
{
    std::vector<const Common::IChara*> ICharaList() const override { return {&hero}; }

    Common::IChara hero{.chara_cd = "1", .size = "m"};
};

StorySceneData SceneOf(const IScenes& record, const JsonObject& popups = {})
{
    return StorySceneData::Create(record, popups, Cast());
}

std::shared_ptr<StoryTicket> TicketOf(std::vector<IScenes> scenes, std::string next = "end")
{
    return StoryTicket::Create({"story", "chapter", "ticket", std::move(next), 2, std::move(scenes)}, {}, Cast());
}

/// The commands up to the first gap, leaving out the layer, particle and effect commands that every scene has.
std::string Serve(ICommandProvider& provider)
{
    // The keys are exact dynamic types: a class derived from a listed command would not be found
    // under its base and would drop out of the string unnoticed.
    static const std::map<std::type_index, std::string> Names{{typeid(PauseCommand), "pause "},
                                                              {typeid(WindowCommand), "window "},
                                                              {typeid(TitleCommand), "title "},
                                                              {typeid(AnimationCommand), "animation "},
                                                              {typeid(WaitAsyncCommand), "wait "},
                                                              {typeid(SoundCommand), "sound "},
                                                              {typeid(CharaImageCommand), "cast "},
                                                              {typeid(ImageCommand), "image "},
                                                              {typeid(TextCommand), "text "},
                                                              {typeid(MovieCommand), "movie "},
                                                              {typeid(SelectCommand), "ask "},
                                                              {typeid(ForceSelectCommand), "force "},
                                                              {typeid(WaitUserInteractionCommand), "page "}};
    std::string served;
    // A null command marks a gap and not necessarily the end, so a further call of Serve may go on
    // from there.
    while (const CommandPtr command = provider.GetCommand())
    {
        // Through a reference to the command, typeid yields the class of the object; applied to
        // the pointer it would yield the pointer's own type.
        const INovelCommand& each = *command;
        if (const auto name = Names.find(typeid(each)); name != Names.end())
            served += name->second;
    }
    return served;
}

using StoryTicketTest = EngineTest;

TEST_F(StoryTicketTest, ReadsAndRepairsSceneParts)
{
    const StorySceneData scene =
        SceneOf({.se_sound_cd = "A/b/c",
                 .se_effect = 3,
                 .anim_1_effect_cd = "stop",
                 .change_color = "Mono",
                 .filter = "kuro",
                 .background = IBackground{.img_hash = "bg_a.jpg", .effect = 8, .init_position = "left", .scroll_y = 2},
                 .characters = {{.chara_cd = "1", .main_chara_img = "1_1_1", .eye_state = "Open"},
                                {.chara_cd = "2"},
                                {.chara_cd = "3", .main_chara_img = "3_1_1", .eye_state = "half"}},
                 .voice_cd = "v"},
                {{"popup_1_effect_cd", "x"},
                 {"popup_1_position_x", 1},
                 {"popup_2_effect_cd", ""},
                 {"popup_3_effect_cd", "y"},
                 {"popup_3_position_x", 3},
                 {"popup_3_position_y", 4}});

    // The code is split at its first slash, so "A/b/c" gives sheet "A" and code "b/c".
    EXPECT_EQ(scene.seData->sheet + " " + scene.seData->code, "A b/c");
    // "stop" is stored as an empty effect name, not as an effect called "stop".
    EXPECT_EQ(scene.animationEffects.at(0).effect, "");
    EXPECT_EQ(scene.effect.changeColor, ScreenEffect::ChangeColorType::None);
    EXPECT_EQ(scene.effect.filter, ScreenEffect::FilterType::Darkness);
    // The image name gains a leading slash, the effect number 8 falls back to None, and the upward
    // sign of scroll_y is turned, from 2 to -2.
    EXPECT_EQ(scene.background->imageName, "/bg_a.jpg");
    EXPECT_EQ(scene.background->effect, Background::EffectType::None);
    EXPECT_EQ(scene.background->scrollVelocity, Vec2(0, -2));
    // An initial position alone makes no movement, and the voice code "v", which has no slash,
    // yields no voice data.
    EXPECT_FALSE(scene.background->movementVector || scene.speech.voiceData || scene.bgmData || scene.choice);

    // Character "2" has no image and is dropped, so index 1 below is character "3". The cast does
    // not know that one, hence its empty size.
    ASSERT_EQ(scene.characters.size(), 2u);
    const Character& hero = scene.characters[0];
    EXPECT_EQ(std::tie(hero.effect, hero.distance, hero.sizeCd, hero.blinkState),
              std::tuple(Character::EffectType::Show, 1, "m", EyeBlinkState::None));
    EXPECT_EQ(scene.characters[1].sizeCd, "");

    // Three popups are described and two are kept. The last one has both coordinates, 3 and 4, and
    // so gets its position.
    ASSERT_EQ(scene.popups.size(), 2u);
    EXPECT_FALSE(scene.popups[0].effect);
    EXPECT_EQ(scene.popups[1].position, Vec2(3, 4));
}

TEST_F(StoryTicketTest, ABackgroundsNameMayStandForATitleOrAMovie)
{
    // The folder "frames/" makes a title whose kind is the bare file name, and the ending ".usm"
    // makes a movie. Either way the scene is left without a background.
    const StorySceneData title = SceneOf({.background = IBackground{"frames/night.png"}});
    const StorySceneData movie = SceneOf({.background = IBackground{"mv_a.usm"}});
    EXPECT_EQ(title.titleData->kind, "night");
    EXPECT_EQ(movie.movieFileData->fileName, "mv_a");
    EXPECT_FALSE(title.background || title.movieFileData || movie.background || movie.titleData);
}

TEST_F(StoryTicketTest, ServesAScenesCommandsInOrder)
{
    const auto ticket =
        TicketOf({{.scene_cd = "a",
                   .next_scene_cd = "b",
                   .se_effect = 1,
                   .story_text = "…",
                   .selection_view_flg = 1,
                   .cut_in_file = "c.png",
                   .anim_1_effect_cd = "x",
                   .background = IBackground{"bg_a.jpg"},
                   .characters = {{.position_type = 1, .chara_cd = "1", .main_chara_img = "1_1_1"}},
                   .answers = {{1}},
                   .bgm_effect = 1},
                  {.scene_cd = "b", .next_scene_cd = "gone", .selection_view_flg = 1, .answers = {{0}}}});
    int finishes = 0;
    ticket->onFinished.Add([&] { ++finishes; });

    // A sound effect without a code leaves a gap.
    EXPECT_EQ(Serve(*ticket), "pause title animation wait sound cast image image ");
    // The gap has to be told from the end: the provider returned null, but scene "a" is only half
    // served.
    EXPECT_FALSE(ticket->IsFinished());
    // Cleared before scene "b" is reached, which is then served without the pause command that
    // opened "a".
    ticket->forceToPause = false;
    // Scene "a" has a successor and ends with the ordinary question, while "b", whose next scene
    // does not exist, ends with the forced one.
    EXPECT_EQ(Serve(*ticket), "window text movie wait page ask window title movie wait page force ");
    EXPECT_EQ(Serve(*ticket), "");
    // Draining the ticket once more after its end must not report the finish again.
    EXPECT_EQ(finishes, 1);

    EXPECT_FALSE(ticket->hasMission);
    EXPECT_FALSE(TicketOf({}, ""));
}

TEST_F(StoryTicketTest, AChoiceRedirectsTheWalkOrEndsIt)
{
    for (const std::string next : {"c", "gone"})
    {
        const auto ticket = TicketOf({{"a", "b"}, {"b"}, {"c"}});
        std::string walk;
        ticket->onSceneStart.Add([&](const StorySceneData& scene) { walk += scene.code; });
        // Appending leaves the string non-empty, so the handler accepts whatever it is given and
        // marks its call with "?".
        ticket->onSelectItem = [&](const SelectItemParam&) { return !(walk += "?").empty(); };
        // Asking for the first command starts scene "a", so the walk already reads "a" before a
        // choice is made.
        ticket->GetCommand();

        // A choice without an item is refused before the handler is asked, as the single "?" in
        // the walk shows.
        EXPECT_FALSE(ticket->OnSelectChoices({}));
        EXPECT_TRUE(ticket->OnSelectChoices({"", std::make_shared<SelectItemParam>(1, "a", next)}));
        Serve(*ticket);
        // A choice of "c" skips "b", giving "a?c". A choice of a scene that does not exist is
        // accepted too, but the handler is not asked and no further scene starts, giving "a".
        EXPECT_EQ(walk, next == "c" ? "a?c" : "a");
    }
}

TEST_F(StoryTicketTest, ResumingReplaysWhatWasRunningFirst)
{
    const auto ticket = TicketOf({{"a", "b"}, {.scene_cd = "b", .selection_view_flg = 1, .answers = {{1}, {2}}}});
    SceneResumeContext resume(ticket, "b", 2);
    resume.bgmData = Bgm();
    resume.cutInData = CutIn{"c.png"};
    resume.popups = {{.id = 1, .effect = "x"}};
    // Called once the music, cut-in and popup are set. They come out first, as sound, image and
    // animation, and the commands of scene "b" follow from its pause on.
    resume.Prepare();
    EXPECT_EQ(Serve(resume), "animation sound image pause window title movie wait page force ");
}

TEST_F(StoryTicketTest, TheResumePointOutlastsARestart)
{
    TicketProgression point(StoryKind::Epilogue, *TicketOf({{"a"}}), 3);
    point.Progress("b");
    point.Save();
    // After the restart the point has to come from storage, not from the object above.
    Restart();

    const TicketProgression saved = TicketProgression::Load().value();
    EXPECT_THAT((std::array{saved.chapterCode, saved.ticketCode, saved.sceneCode}),
                ElementsAre("chapter", "ticket", "b"));
    EXPECT_EQ(saved.ticketNoInChapter, 3);
    // A suspended epilogue counts as a suspended story as well; a premium story, saved below, does
    // not.
    EXPECT_TRUE(TicketProgression::IsStorySuspended() && TicketProgression::IsEpilogueSuspended());

    point.kind = StoryKind::Premium;
    point.Save();
    EXPECT_FALSE(TicketProgression::IsStorySuspended());
    TicketProgression::Remove();
    EXPECT_FALSE(TicketProgression::Load());
}

TEST(DetectImageKindService, TellsPicturesByTheStartOfTheirPaths)
{
    namespace Kind = DetectImageKindService;
    // The leading slash and the underscore both belong to the prefix: "st_1.png" and "/stage.png"
    // are refused below.
    for (const std::string_view name : {"/dr_1.png", "/st_1.png", "/card_1.png"})
        EXPECT_TRUE(Kind::IsHightFit(name)) << name;
    for (const std::string_view name : {"dr_1.png", "st_1.png", "/bg_1.png", "/still_1.png", "/stage.png"})
        EXPECT_FALSE(Kind::IsHightFit(name)) << name;
    // The flag tells whether the path is expected to begin with a slash, so the same name passes
    // or fails by it.
    EXPECT_FALSE(Kind::IsFrontispiece("/fr_1.png", false));
    EXPECT_TRUE(Kind::IsFrontispiece("/fr_1.png", true) && Kind::IsFrontispiece("fr_1.png", false));
}

TEST(StoryEffect, NeedsAllThreeNames)
{
    JsonObject record{{"animation_cd", "a"}, {"loop_count", 2}, {"prefab_name", "p"}, {"animation_name", "n"}};
    EXPECT_EQ(StoryEffect::Create(record).value().loop_count, 2);
    // An empty name counts like a missing one, and the whole effect is refused.
    record["prefab_name"] = "";
    EXPECT_FALSE(StoryEffect::Create(record));
}

}
}
