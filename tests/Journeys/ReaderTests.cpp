/*
 * Rehearses stories in the reader and checks what the stage shows, what sounds and how pages turn.
 * Tickets come from the recorded showcase or are built from short JSON scenes; a Rehearsal plays
 * them, and each test taps, waits or steps frames and then reads the driver's context or the
 * screen. The Describe functions turn the stage into text, so that two runs can be compared scene
 * by scene. A tap has two meanings throughout: on an unfinished line it completes the line, on a
 * complete one it turns the page. Tests that play several stories destroy each host before the
 * next begins.
 */
#include "App/Common/Manager/PackageDataManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Image.h"
#include "Journeys/Journey.h"
#include "Vestra/Sounds/ISoundSubSystem.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Story/Driver/StageEffects/ParticleManager.h"
#include "Vestra/Story/Driver/UserInterfaces/TitleView.h"
#include "Vestra/User/UserConfig.h"
#include "tools/playtest/Rehearsal.h"

using namespace Playtest;
using namespace Vestra::Story::Driver;
using namespace testing;
using Vestra::Sounds::SoundChannelKind;

namespace
{

/// What one picture layer shows, in words; nothing when it is unseen.
std::string Describe(const NovelContext& context, const std::string& layerName)
{
    const auto image = context.layerManager->GetLayer<IImageLayer>(layerName)->GetImage();
    const ColorProperty color = context.layerManager->GetLayer<IColorOperationLayer>(layerName)->GetProperty();
    // A layer that was never used and one that was hidden or faded out both give an empty text, so
    // runs that reach the same picture by different ways still compare equal.
    if (!image || !image.As<Component>()->Owner()->IsActive() || color.opacity == 0)
        return {};
    // Rounding to whole numbers keeps tiny differences in timing or arithmetic out of the
    // comparison. Scale is multiplied by 100 first, so 1.25 reads as 125.
    const auto round = [](Vec3 v) { return fmt::format("{} {}", std::lround(v.x), std::lround(v.y)); };
    const auto character = image.As<CharacterImage2D>();
    // An outline whose colour is almost transparent cannot be seen and therefore counts as none,
    // even with its flag set.
    const bool hasOutline = color.outlineFlag > 0 && color.outlineColor.a > 0.01f;
    // The saturation ratio is read only while its flag is set, and is 0 otherwise, so a value left
    // over from an earlier scene makes no difference.
    return fmt::format("{}: {} {} at {} scale {} turn {} opacity {:.2f} colour {} white {:.2f} outline {}; ", layerName,
                       image->Name(), character ? character->ExpressionName() : "", round(image->GetPosition()),
                       round(image->GetScale() * 100.0f), std::lround(image->GetRotation().z), color.opacity,
                       color.changeColorFlag, color.saturationFlag ? color.saturationRatio : 0, hasOutline);
}

/// The particles, animations, post effect and view mode that are alive, and whether the filter is on.
std::string DescribeEffects(const NovelContext& context)
{
    // The particles hang under four roots, one for each pairing of orthographic or perspective
    // camera with front or back.
    const auto particles = context.particleManager.As<ParticleManager>();
    std::vector roots{particles->orthoFrontCameraSetting.root, particles->orthoBackCameraSetting.root,
                      particles->persFrontCameraSetting.root, particles->persBackCameraSetting.root};
    for (const char* layer : {"effect", "posteffect", "viewModeEffect"})
        roots.push_back(context.layerManager->GetLayer<Component>(layer)->Owner());

    // The filter is an image that is switched on and off, not a child that is spawned, so it is
    // told by its state.
    const auto filter = context.layerManager->GetLayer<Component>("filter")->Owner()->GetComponent<Image>();
    std::string effects = filter->IsActiveAndEnabled() ? "filter; " : "";
    for (const auto& root : roots)
    {
        // Each living child is written as root, slash, name. A child called rain gives "/rain; ",
        // which is the form the showcase test searches for.
        for (const auto& child : root->Children())
            effects += fmt::format("{}/{}; ", root->Name(), child->Name());
    }
    return effects;
}

std::string DescribeStage(const NovelContext& context)
{
    std::string stage = DescribeEffects(context);
    for (const char* layer : {"bg", "frontBg", "left", "center", "right", "cutin"})
        stage += Describe(context, layer);
    return stage;
}

/// Scenes without codes follow one another.
JsonObject Ticket(std::string_view scenesJson)
{
    // The brackets are added here, so callers pass their scenes as a bare list separated by
    // commas.
    JsonArray scenes = ParseJson(fmt::format("[{}]", scenesJson)).value().as_array();
    for (int number = 1; Json & scene : scenes)
    {
        // emplace leaves a key that is already there, so codes written in a scene win over the
        // numbering. The first scene gets code 1 and next code 2, and so on. The last one points
        // to a code that no scene has, which ends the story.
        scene.as_object().emplace("scene_cd", std::to_string(number));
        scene.as_object().emplace("next_scene_cd", std::to_string(++number));
    }
    return {{"ticket_cd", "t"}, {"story_chapter_cd", "c"}, {"next_ticket_cd", "end"}, {"scenes", scenes}};
}

// Scene 1 leads to the question in scene 2, whose answers branch to 3 or 4. Scene 3 has an empty
// next code so that it ends there instead of running on into 4. The player's name replaces %NAME%
// and reads 小晴 in the tests.
constexpr std::string_view Conversation = R"(
    {"story_text": "%NAME%，今天的海風很舒服，要不要一起去燈塔走走？", "name_window_text": "予澄",
     "voice_sheet": "VOICE_STORY", "voice_cd": "1_story_1"},
    {"story_text": "要去<ruby=ㄋㄚˇ>哪</ruby>裡？", "selection_view_flg": 1, "answers": [
        {"answer_no": 1, "answer_word": "燈塔", "next_scene_cd": "3"},
        {"answer_no": 2, "answer_word": "%NAME%的家", "next_scene_cd": "4"}]},
    {"story_text": "去了燈塔。", "next_scene_cd": ""},
    {"story_text": "回了家。"})";

class Reader : public Journey
{
protected:
    /// The stage as each scene of the showcase leaves it.
    std::map<std::string, std::string> PlayShowcase(const std::function<void(Rehearsal&)>& read)
    {
        Rehearsal story(player, Rehearsal::ShowcaseWithPopups());
        // The keys join a scene's code and its text, so a failure names the line at which the
        // stage differed.
        std::map<std::string, std::string> stages;
        std::string line;
        const auto note = [&] { stages[line] = DescribeStage(story.driver->Context()); };
        // No further scene starts after the last one, so its stage has to be recorded when the
        // ticket finishes.
        story.ticket->onFinished.Add(note);
        story.ticket->onSceneStart.Add([&](const auto& scene) {
            // The stage is noted before the line changes: when a scene starts, the stage still
            // shows how the previous scene left it. The first note is therefore stored under an
            // empty line.
            note();
            line = scene.code + " " + scene.speech.text;
        });
        read(story);
        EXPECT_TRUE(story.ticket->IsFinished());
        // The host goes at once, so that nothing of this run is left on stage when the same test
        // plays the showcase again.
        DestroyImmediate(story.host);
        return stages;
    }

    void TurnPage(Rehearsal& story)
    {
        // The wait comes first because a tap on an unfinished line would only complete it. The two
        // frames after the tap let the next scene begin.
        story.UntilPageIsComplete();
        player.Tap(Rehearsal::OnStage);
        player.Step(2);
    }
};

}

TEST_F(Reader, TheShowcaseLeavesTheSameStagesUntouchedAndTappedThrough)
{
    const auto untouched = PlayShowcase([&](Rehearsal& story) {
        // The choice is settled in advance, since automatic paging needs an answer and this run is
        // not to be touched after Auto.
        story.ticket->ReserveChoice(1);
        player.Tap("Auto");
        player.Until("the end", [&] { return story.ticket->IsFinished(); }, 900);
    });
    const auto tapped = PlayShowcase([](Rehearsal& story) { story.TapTo(); });

    // Guards against a showcase that ended early: two short runs could agree with each other and
    // prove nothing.
    ASSERT_GT(untouched.size(), 130u);
    ASSERT_EQ(untouched.size(), tapped.size());
    for (const auto& [line, stage] : untouched)
    {
        EXPECT_EQ(stage, tapped.at(line)) << line;
        // Equal stages might both be blank, so lines with these endings must also show the effect
        // their text speaks of.
        for (const auto& [ending, seen] : {std::pair("信出現。", "cutin: "),
                                           {"信從右邊來。", "cutin: "},
                                           {"下雨。", "/rain"},
                                           {"光暈亮起。", "/auraUp"},
                                           {"變暗。", "filter"},
                                           {"柔光 3。", "/bloom"},
                                           {"夢境 1。", "/dream"}})
        {
            if (line.ends_with(ending))
                EXPECT_THAT(stage, HasSubstr(seen)) << line;
        }
    }
}

// No field of a ticket's record sets a gesture, so the showcase cannot hold them.
TEST_F(Reader, EveryShakePatternPlaysItsGestureBeforeThePageWaits)
{
    Rehearsal story(player, Rehearsal::Record("showcase_1"));
    auto scene = *std::ranges::find_if(story.ticket->Scenes(), [](auto& each) { return !each.characters.empty(); });
    // Without speech and without a next scene, the gesture is all that the page has to wait for,
    // and the ticket ends after one tap.
    scene.speech = {};
    scene.nextSceneCode.clear();

    for (int pattern = 1; const char* state : {"Nod", "Surprise", "Collision", "Roll", "Pitching", "Shock", "Shake"})
    {
        // The order of the names is the numbering: Nod is pattern 1, Surprise 2, up to Shake as 7.
        // A new name in the middle would shift those behind it.
        scene.characters.front().shakePattern = {pattern++, 1};
        const auto ticket = std::make_shared<Rehearsal::StoryTicket>(IStoryTicketMst(), std::vector{scene});
        ticket->forceToPause = false;
        story.driver->SetCommandProvider(ticket);
        // The layer and animator are looked up on every call and may be null, because the wait
        // begins before the character is on stage.
        const auto isPlaying = [&] {
            const auto layer = story.driver->Context().layerManager->GetLayer<IAnimatorLayer>("center");
            const auto animator = layer ? layer->GetAnimator() : nullptr;
            return animator && animator->IsPlaying(state);
        };
        player.Until(state, isPlaying);
        story.UntilPageIsComplete();
        // The page may only be complete once the gesture has ended, so it must no longer be
        // playing here.
        EXPECT_FALSE(isPlaying()) << state;
        player.Tap(Rehearsal::OnStage);
        player.Until("the end", [&] { return ticket->IsFinished(); });
    }
}

TEST_F(Reader, ATapCompletesTheLineAndTheNextTurnsThePage)
{
    Rehearsal story(player, Ticket(Conversation));
    player.UntilText("小晴，今");
    EXPECT_TRUE(player.Sees("予澄"));
    // The start of the line is on screen but its end is not, so the tap below meets a line that is
    // still being typed.
    EXPECT_FALSE(player.Sees("走走？"));

    player.Tap(Rehearsal::OnStage);
    player.Step();
    EXPECT_TRUE(player.Sees("走走？"));
    EXPECT_TRUE(story.IsPageComplete());

    // The replay button comes when the voice has ended.
    player.Tap("Voice");
    EXPECT_TRUE(story.driver->Context().soundSystem->IsPlaying(SoundChannelKind::Voice, "VOICE_STORY/1_story_1"));
    // The replay button lies over the stage, but its tap must not turn the page as well.
    EXPECT_EQ(*story.sceneCode, "1");

    player.Tap(Rehearsal::OnStage);
    player.UntilText("ㄋㄚˇ");
    // Scene 2 names no speaker, so the name of the one before has to disappear.
    EXPECT_FALSE(player.Sees("予澄"));
}

TEST_F(Reader, AChoiceIsMarkedThenConfirmedAndHoldsTheStoryUntilItIsAccepted)
{
    Rehearsal story(player, Ticket(Conversation));
    std::vector<int> offered;
    story.ticket->onSelectItem = [&](const auto& option) {
        offered.push_back(option.id);
        // Refuses the first two offers and accepts the third. The story has to stay at the choice
        // and offer the same answer again, which gives 2, 2, 2.
        return offered.size() == 3;
    };
    TurnPage(story);
    // The first turn leads to the question, the second gets past its text so that the options
    // appear.
    TurnPage(story);

    player.UntilControl("小晴的家");
    EXPECT_FALSE(player.CanTap("Choice3"));
    EXPECT_FALSE(player.CanTap("Confirm"));
    // Marking the first option must not offer it: no 1 appears among the offered ids. Confirm was
    // out of reach until something was marked.
    player.Tap("Choice1");
    story.Choose(2);
    player.UntilText("回了家。");
    EXPECT_THAT(offered, ElementsAre(2, 2, 2));
}

// A mark that looked like the options beside it would read as the same choice offered again, now with a confirm.
TEST_F(Reader, TheTappedChoiceStandsPlainlyApartFromTheOthers)
{
    Rehearsal story(player, Ticket(Conversation));
    TurnPage(story);
    TurnPage(story);
    player.UntilControl("Choice2");
    player.Settle();
    const auto choice = [](std::string_view name) { return *View::FindControl(name); };
    // Before any tap the two options must look almost alike, so that neither seems to be chosen
    // already.
    EXPECT_LT(View::ContrastBetween(choice("Choice1"), choice("Choice2")), 1.2f);

    player.Tap("Choice1");
    player.UntilControl("Confirm");
    player.Wait(0.3);
    EXPECT_GE(View::ContrastBetween(choice("Choice1"), choice("Choice2")), 3);

    player.Tap("Choice2");
    player.Wait(0.3);
    // The mark has to move with the second tap: the contrast is required again with the roles of
    // the two options swapped.
    EXPECT_GE(View::ContrastBetween(choice("Choice2"), choice("Choice1")), 3);
}

TEST_F(Reader, ATapFirstShowsTheWindowThenStopsAutoOrSkipping)
{
    Rehearsal story(player, Ticket(Conversation));
    NovelContext& context = story.driver->Context();
    player.Tap("HideWindow");
    // This is long enough for the line to be typed in full. That its end is still unseen after the
    // window returns shows that typing stood still while it was hidden.
    player.Wait(3);
    EXPECT_FALSE(player.Sees("予澄"));
    player.Tap(Rehearsal::OnStage);
    EXPECT_TRUE(player.Sees("予澄"));
    EXPECT_FALSE(player.Sees("走走？"));

    player.Tap("Auto");
    // Nobody touches the screen while pages turn by themselves, so the device must be kept awake.
    // The tap that ends the mode has to lift this again.
    EXPECT_EQ(Service<Screen>().sleepTimeout, Screen::NeverSleep);
    player.Tap(Rehearsal::OnStage);
    EXPECT_FALSE(context.autoPagingMode);
    EXPECT_NE(Service<Screen>().sleepTimeout, Screen::NeverSleep);

    player.Tap("FastForward");
    player.Until("the choice", [&] { return story.IsChoosing(); }, 1);
    // Skipping must halt at a choice. A further second without input leaves the story in scene 2.
    player.Wait(1);
    EXPECT_EQ(*story.sceneCode, "2");
}

TEST_F(Reader, ThePageTurnsByItselfOnlyWhenAutoSkippingOrTimed)
{
    struct Case
    {
        const char* mode;
        const char* extra;
        std::function<void(NovelContext&)> set;
        /// Seconds after the line began; none for a page that waits for a tap.
        std::optional<double> turnsAfter;
        bool ignoresTaps = false;
    };
    const Case cases[]{
        {"tap", "", [](NovelContext&) {}, std::nullopt},
        {"auto", "", [](NovelContext& context) { context.autoPagingMode = true; }, 1.5},
        {"skip", "", [](NovelContext& context) { context.skipMode = SkipMode::Skip; }, 0.03},
        {"timed", R"(, "auto_play": 2)", [](NovelContext&) {}, 2, true},
    };
    // The one letter is typed within a few frames.
    constexpr double Typing = 0.2;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.mode);
        // The doubled braces are literal ones for fmt. The extra field goes into the first scene
        // only, as the second just marks the turn.
        Rehearsal story(player, Ticket(fmt::format(R"({{"story_text": "一"{}}}, {{"story_text": "二"}})", each.extra)));
        each.set(story.driver->Context());
        double began = 0, turned = 0;
        // Scene 1 sets the start and the other scene the turn. Zero stands for not yet, which the
        // checks below rely on.
        story.ticket->onSceneStart.Add([&](const auto& scene) { (scene.code == "1" ? began : turned) = Time::Now(); });
        player.Until("the line", [&] { return began > 0; });

        if (!each.turnsAfter)
        {
            // Without a mode the page has to stay, complete, however long it is left alone; only
            // the tap afterwards turns it.
            player.Wait(5);
            EXPECT_EQ(turned, 0);
            EXPECT_TRUE(story.IsPageComplete());
            player.Tap(Rehearsal::OnStage);
            player.Step(2);
        }
        else if (each.ignoresTaps)
        {
            // The tap comes halfway through the two seconds of a timed page and must neither
            // complete nor turn it.
            player.Wait(1);
            EXPECT_FALSE(story.IsPageComplete());
            player.Tap(Rehearsal::OnStage);
            player.Step(2);
            EXPECT_EQ(turned, 0);
        }
        player.Until("the page to turn", [&] { return turned > 0; }, 6);
        if (each.turnsAfter)
        {
            // The pause counts from the end of typing, so the turn may come up to Typing later.
            // Automatic paging thus has to turn between 1.5 and 1.7 seconds after the start.
            EXPECT_GE(turned - began, *each.turnsAfter);
            EXPECT_LE(turned - began, *each.turnsAfter + Typing);
        }
        DestroyImmediate(story.host);
    }
}

TEST_F(Reader, AScenesLineWaitsForTheTitleCardBeforeItToFinish)
{
    Rehearsal story(player, Ticket(R"({"background": {"img_hash": "fr_place.png"}, "frontispiece_title": "港口",
        "auto_play": 0.1}, {"story_text": "二"})"));
    const IUiController& ui = *story.driver->Context().uiController;
    player.Until("the second scene", [&] { return *story.sceneCode == "2"; });
    // The first scene moves on after 0.1 seconds, long before its title card is done. Scene 2 has
    // begun, but its line must be held back.
    EXPECT_TRUE(ui.IsTitleVisible());
    EXPECT_FALSE(player.Sees("二"));

    player.Until("the line", [&] { return player.Sees("二"); });
    EXPECT_FALSE(story.host->GetComponentInChildren<TitleView>());
}

TEST_F(Reader, ATapStartsADelayedSoundAtOnceAndCompletesTheLineWithTheSameTap)
{
    Rehearsal story(player, Ticket(R"({"bgm_effect": 1, "bgm_sheet": "STORY_BGM", "bgm_cue": "night", "bgm_delay": 2,
        "story_text": "鎮上的人說，燈塔每轉一圈，就有一封信找到回家的路。"})"));
    const auto& sound = *story.driver->Context().soundSystem;
    player.UntilText("鎮上");
    player.Wait(0.5);
    // Half a second into a delay of two, the music must still be silent; otherwise the tap below
    // would prove nothing.
    EXPECT_FALSE(sound.IsPlaying(SoundChannelKind::Bgm));

    player.Tap(Rehearsal::OnStage);
    player.Step();
    EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Bgm, "STORY_BGM/night"));
    EXPECT_TRUE(player.Sees("回家的路。"));
    // An empty queue shows that the delayed start was carried out and will not come a second time.
    EXPECT_TRUE(story.driver->Context().asyncCommands->IsEmpty());
}

TEST_F(Reader, TheSettingsStopTheStoryAndLeadToTheBacklogAndOut)
{
    Rehearsal story(player, Ticket(Conversation));
    NovelContext& context = story.driver->Context();
    bool hasLeft = false;
    story.driver->SetReturnAction([&] { hasLeft = true; });
    TurnPage(story);
    player.Tap("Settings");
    player.Wait(2);
    // Two seconds would be enough for this short line, so an incomplete page means that the open
    // settings hold the story.
    EXPECT_FALSE(story.IsPageComplete());

    const Rect speed = player.UntilControl("TextSpeed").rect;
    // Four units inside the right edge choose the highest speed. The same distance from the left
    // edge of the music slider below gives a volume of 0.
    player.Tap({speed.Max().x - 4, speed.Center().y});
    EXPECT_EQ(context.speed, TextSpeed::VeryFast);
    EXPECT_EQ(Vestra::User::UserConfig::GetStoryTextSpeed(), 5);
    const Rect music = player.UntilControl("Bgm").rect;
    player.Tap({music.x + 4, music.Center().y});
    EXPECT_EQ(context.soundSystem->Volume().Bgm(), 0);

    player.Tap("TextLog");
    player.UntilText("小晴，今天");
    // The voice is silenced first, so that hearing it after the tap can only be due to the row in
    // the log.
    context.soundSystem->Stop(SoundChannelKind::Voice, true);
    player.Tap("Row/Voice");
    EXPECT_TRUE(context.soundSystem->IsPlaying(SoundChannelKind::Voice));
    player.Tap("Back");
    player.Tap("Resume");

    TurnPage(story);
    ASSERT_TRUE(story.IsChoosing());
    player.Tap("Settings");
    player.Tap("Return");
    player.Until("the way out", [&] { return hasLeft; });
    // Leaving from the settings must also drop the choice that was still open.
    EXPECT_FALSE(story.IsChoosing());
}

TEST_F(Reader, SettingsThatAreStillOpeningWhenTheStoryGoesCloseAfterIt)
{
    Rehearsal story(player, Ticket(Conversation));
    TurnPage(story);
    player.Tap("Settings");
    // The host is destroyed right after the tap, without waiting for the dialog. The settings have
    // to close even though the story they belong to is gone.
    DestroyImmediate(story.host);
    player.Until("the settings to close", [] { return View::Dialogs().empty(); });
}

TEST_F(Reader, TheWindowShakesAndComesToRest)
{
    Rehearsal story(player, Ticket(R"({"story_text": "一"}, {"story_text": "二", "textwindow_shake_flg": 1},
        {"story_text": "三", "textwindow_shake_flg": 2}, {"story_text": "四", "textwindow_shake_flg": 3})"));
    story.UntilPageIsComplete();
    const auto body = story.host->FindDescendant("MessageWindow")->Find("Body");
    // The resting place is measured once, before the first shake, and every later comparison uses
    // it, so a drift that adds up over several shakes would be noticed.
    const Rect rest = body->WorldBounds();
    for (int shake = 1; shake <= 3; ++shake)
    {
        TurnPage(story);
        // TurnPage steps two frames into the new scene, which is early enough to catch the window
        // away from its place.
        EXPECT_NE(body->WorldBounds(), rest) << shake;
        player.Wait(1);
        EXPECT_EQ(body->WorldBounds(), rest) << shake;
    }
}

TEST_F(Reader, AFaceClearsTheMessageWindowAtEveryDistance)
{
    for (const int distance : {1, 2, 3, 4})
    {
        Rehearsal story(player, Ticket(fmt::format(R"({{"story_text": "誰？", "characters": [{{"position_type": 1,
            "chara_cd": "1", "main_chara_img": "1_1_1", "main_chara_position": {}}}]}})",
                                                   distance)));
        story.UntilPageIsComplete();
        const auto layer = story.driver->Context().layerManager->GetLayer<IImageLayer>("center");
        const auto character = layer->GetImage().As<CharacterImage2D>();
        const Rect window = story.host->FindDescendant("MessageWindow")->WorldBounds();
        // The y axis points up, so the lower edge of the face has to lie above the upper edge of
        // the window.
        EXPECT_GT(character->face->Owner()->WorldBounds().y, window.Max().y) << distance;
        DestroyImmediate(story.host);
    }
}

TEST_F(Reader, SkippingAMovieAsksFirst)
{
    Rehearsal story(player, Ticket(R"({"background": {"img_hash": "mv_harbour.usm"}})"), UIMode::Movie);
    int skips = 0;
    story.driver->SetImmediateReturnAction([&] { ++skips; });
    player.Tap("MovieSkip");
    // The question lies over the controls, which puts the settings out of reach until it is
    // answered.
    EXPECT_FALSE(player.CanTap("Settings"));
    player.Tap("Left/Negative");
    player.Wait(1);
    EXPECT_EQ(skips, 0);
    player.Tap("MovieSkip");
    player.Tap("Right/Positive");
    player.Until("the skip", [&] { return skips == 1; });
    // A skipped movie has no line to tap away, so the ticket must finish without a further tap.
    player.Until("the page to turn by itself", [&] { return story.ticket->IsFinished(); });
}

TEST_F(Reader, DamagedTicketsPlayToTheirEndUntouched)
{
    // Each entry is a fragment of JSON that is set into one scene: unknown characters, missing
    // files, numbers out of range, a choice without answers, broken markup. The JSON itself must
    // stay valid, because Ticket parses it before the story starts.
    const std::vector<std::string> damages{
        R"("characters": [{"position_type": 1, "chara_cd": "999", "main_chara_img": "999_1_1"}])",
        R"("characters": [{"position_type": 2, "chara_cd": "1", "main_chara_img": "x"}])",
        R"("characters": [{"position_type": 9, "chara_cd": "1", "main_chara_img": "1_1_1", "chara_effect": 99}])",
        R"("characters": [{"position_type": 1, "chara_cd": "77", "main_chara_img": "1_1_1", "main_chara_position": 9,
            "changed_face_img": "none", "special_effect": -4, "z_order": 2147483647, "progress_num_letters": -1}])",
        R"("next_scene_cd": "nowhere")",
        R"("background": {"img_hash": "bg_missing.jpg", "effect": 3, "base_color": "red", "scroll_y": 1e30})",
        R"("background": {"img_hash": "bg_cafe_day.jpg", "effect": 44, "init_position": "up", "move_direction": "in"})",
        R"("background": {"img_hash": "mv_missing.usm"})",
        R"("background": {"img_hash": "fr_missing.png"})",
        R"("cut_in_file": "missing.png", "cut_in_effect": 5)",
        R"("voice_sheet": "VOICE_STORY", "voice_cd": "missing", "bgm_effect": 1, "se_effect": 1)",
        R"("voice_sheet": "NO_SHEET", "voice_cd": "1", "bgm_effect": 3, "bgm_delay": -1, "se_effect": 3)",
        R"("textwindow_shake_flg": 9, "shake": 99, "flash_type": -2)",
        R"("textwindow_shake_flg": -1, "anim_1_effect_cd": "missing", "particle": "x", "weather": "y")",
        R"("post": "bloom", "post_effect": 99, "view_mode": "nothing", "view_mode_effect": 1, "zooms": [{}])",
        R"("selection_view_flg": 1)",
        R"("name_window_text": "<size=x><color=#>%NAME</ruby>")",
        R"("name_window_text": "<size=99999>大<size=-5>小</size><size=0>零")",
    };
    player.AllowError("扉絵IDが見つからない");
    player.AllowError("missing");
    for (const std::string& damage : damages)
    {
        SCOPED_TRACE(damage);
        // The first scene is sound, so reaching scene 2 shows that the damage was met. That scene
        // adds broken markup of its own and a character outside the basic plane to every case.
        Rehearsal story(player, Ticket(fmt::format(R"({{"story_text": "前"}},
            {{"story_text": "</ruby><ruby=讀>壞<b><size=99999>了</i>> 𠮷<color", "auto_play": 0.1, {}}})",
                                                   damage)));
        story.driver->Context().autoPagingMode = true;
        player.Until("the damage", [&] { return *story.sceneCode == "2"; }, 3);
        // No tap is given, so any damage that left the page waiting would run into the time limit.
        player.Until("the end", [&] { return story.ticket->IsFinished(); }, 3);
        player.Screenshot();
        DestroyImmediate(story.host);
    }
}

TEST_F(Reader, ACharacterWhosePictureIsCutShortIsLeftOut)
{
    // Stands in for a package that claims to have every file but delivers only 60 equal bytes, too
    // few for a picture.
    struct CutShort : Vestra::ResourceData::BaseBinder
    {
        using BaseBinder::BaseBinder;
        // co_return makes this a coroutine that ends at once, as there is nothing to bind.
        Routine Bind(Vestra::ResourceData::Partition) override { co_return; }
        Routine Disporse() override { co_return; }
        int GetBindNum() const override { return 1; }
        bool Exists(const std::string&) const override { return true; }
        Routine LoadByte(std::string, Vestra::ResourceData::BytesCallback callback) override
        {
            callback(std::string(60, '\x10'));
            co_return;
        }
    };

    Rehearsal story(player, Ticket(R"({"story_text": "誰？",
        "characters": [{"position_type": 1, "chara_cd": "1", "main_chara_img": "1_1_1"}]})"));
    // Only the package of character textures gets the short data; all others keep their own
    // binders.
    Resolve<App::Common::Manager::PackageDataManager>().FindPackage(App::Package::TextureStoryChara)->binder =
        std::make_shared<CutShort>(Vestra::ResourceData::DecryptTypes::None);
    story.UntilPageIsComplete();
    // An empty description means that no character, background or effect shows, while the page
    // still became complete.
    EXPECT_EQ(DescribeStage(story.driver->Context()), "");
}

TEST_F(Reader, ScenesThatLeadInACircleNeverHoldAFrame)
{
    // The scene leads back to itself after a delay shorter than a frame. A driver that followed
    // such links without yielding would never return from Step.
    Rehearsal story(player, Ticket(R"({"next_scene_cd": "1", "auto_play": 0.001})"));
    int starts = 0;
    story.ticket->onSceneStart.Add([&](const auto&) { ++starts; });
    player.Step(10);
    // Ten frames give exactly ten starts: the story moves on by one scene in each frame, no matter
    // how short the delay is.
    EXPECT_EQ(starts, 10);
    story.driver->AbortEventHandler();
    player.Step(2);
    // After the abort two more frames pass without a start, so the circle has really been broken.
    EXPECT_EQ(starts, 10);
}
