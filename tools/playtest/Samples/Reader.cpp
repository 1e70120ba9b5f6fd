/*
 * Pictures the story reader at chosen moments of a recorded showcase story, and a few screens
 * around it. JumpTo finds a scene by the beginning of its line, sets the ticket to it or to one
 * shortly before, and taps on until it is reached. Stage then lets the scene play, while Glimpse
 * freezes it partway. The settings and backlog samples read a real story from the story list
 * instead, each building on the one before: OpenStory, OpenSettings, then the log.
 */
#include "App/Common/Const/SceneConst.h"
#include "Engine/Animation/Animator.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Rehearsal.h"
#include "tools/playtest/Samples.h"

using namespace Playtest;

namespace
{

/// The showcase from the scene whose line begins so, or from the one before when that sets something up.
void JumpTo(Rehearsal& story, std::string_view line, int lead = 0)
{
    const auto& scenes = story.ticket->Scenes();
    // The first match wins, so the given beginning must be long enough to tell its scene from
    // earlier ones.
    const auto found = std::ranges::find_if(scenes, [&](auto& scene) { return scene.speech.text.starts_with(line); });
    // Without this check a changed showcase line would lead to reading past the last scene; the
    // failure names the line instead.
    if (found == scenes.end())
        throw Failure("the showcase has no line " + std::string(line));
    // With a lead of 1 and the line in the scene at index 12, reading starts at index 11 and the
    // taps bring it to 12. The lead must not exceed the index found.
    story.ticket->SetSceneCode((found - lead)->code);
    story.TapTo(found->code);
}

struct Moment
{
    std::string name;
    // Only a view: the text must outlive the sample, as the literals in the list below do.
    std::string_view line;
    /// Into the scene; by default, when its page is complete.
    double seconds = 0;
    // How many scenes earlier to start; "Blend" uses 1 so that the picture it blends over is
    // already there.
    int lead = 0;
};

Sample Stage(const Moment& moment)
{
    // The moment is captured by value, because the caller's temporary is gone when the shot runs.
    return Shot("Reader" + moment.name, [moment](Player& player) {
        Rehearsal story(player, Rehearsal::Record("showcase_1"));
        JumpTo(story, moment.line, moment.lead);
        // "Rain" is given 3 seconds and is pictured then, whether or not its page is complete;
        // "Speech" gives none and waits for the page.
        if (moment.seconds > 0)
            player.Wait(moment.seconds);
        else
            story.UntilPageIsComplete();
    });
}

/// Holds the stage still at that moment, for an effect that would be over before the picture is taken.
Sample Glimpse(const Moment& moment)
{
    return Shot("Reader" + moment.name, [moment](Player& player) {
        Rehearsal story(player, Rehearsal::Record("showcase_1"));
        JumpTo(story, moment.line, moment.lead);
        // The seconds count from when the "Auto" button can be tapped, not from the jump, so
        // loading time does not shift the moment.
        player.Until("the message window", [&] { return player.CanTap("Auto"); });
        player.Wait(moment.seconds);
        story.driver->Context().isPaused = true;
        // Pausing the driver is not relied on to stop the animators, so each one under the host is
        // switched off too.
        for (const auto& animator : story.host->GetComponentsInChildren<Animator>())
            animator->SetEnabled(false);
    });
}

Sample Card(std::string name, std::string sceneCode)
{
    return Shot(std::move(name), [sceneCode](Player& player) {
        Rehearsal story(player, Rehearsal::Record("showcase_1"));
        // Goes to an ordinary line first and lets its page finish, so the card's scene is entered
        // from a reader that is already running.
        JumpTo(story, "平常");
        story.UntilPageIsComplete();
        story.ticket->SetSceneCode(sceneCode);
        story.TapTo(sceneCode);
        // A fixed wait, since the title is to be caught while it shows.
        player.Wait(0.8);
    });
}

void ShowPopups(Player& player)
{
    Rehearsal story(player, Rehearsal::ShowcaseWithPopups());
    JumpTo(story, "平常");
    player.Wait(0.3);
}

/// The story the veteran reads on from the story list.
void OpenStory(Player& player)
{
    player.Open(App::SceneConst::Name::StoryScene);
    player.Tap("Chapter");
    player.Tap("Right/Positive");
}

/// Its settings, a few lines into the scene.
void OpenSettings(Player& player)
{
    OpenStory(player);
    // Stops by text rather than by a number of taps, so the settings open over a known line.
    ReadUntilText(player, "燈熄了以後");
    player.Tap("Reader/Settings");
    player.Settle();
}

const SampleList samples{
    Card("ReaderChapterTitle", "1"),
    Card("ReaderPlaceTitle", "2"),
    Stage({"Ruby", "%NAME%"}),
    Stage({"Speech", "微笑"}),
    Stage({"LongLine", "鎮上的人說"}),
    Stage({"CloseUp", "近景"}),
    Stage({"Far", "遠景"}),
    Glimpse({"Jump", "跳一下", 0.15}),
    Stage({"SlideAside", "移到左邊"}),
    Glimpse({"SlideUp", "從下面登場", 0.6}),
    Stage({"Aura", "光暈亮起", 2}),
    Stage({"Outline", "黃色輪廓亮起"}),
    Stage({"Cast", "三個人"}),
    Stage({"Blend", "慢慢疊上", 0.1, 1}),
    Stage({"Still", "劇照"}),
    Stage({"Card", "卡片"}),
    Stage({"Rain", "下雨", 3}),
    Stage({"Petals", "花瓣", 3}),
    Stage({"Snow", "下雪", 3}),
    Stage({"Fireflies", "螢火蟲", 3}),
    Stage({"Sparkle", "閃光", 0.6}),
    Stage({"Hearts", "愛心", 1}),
    Stage({"Whitening", "背景泛白", 2, 1}),
    Stage({"Mono", "黑白"}),
    Stage({"DarkFilter", "變暗"}),
    Stage({"WhiteFilter", "變亮"}),
    Glimpse({"SideFade", "側邊轉場 1", 0.3}),
    Glimpse({"Flash", "閃白 6", 0.25}),
    Glimpse({"Shake", "搖晃 8", 0.1}),
    Glimpse({"Zoom", "鏡頭推近", 0.6}),
    Stage({"Animation", "動畫特效", 0.4}),
    Stage({"Sepia", "泛黃"}),
    Stage({"Negative", "負片"}),
    Stage({"Bloom", "柔光 5", 2}),
    Stage({"DepthOfField", "景深 1", 2}),
    Stage({"Cinemascope", "電影黑邊 1", 2}),
    Stage({"Dream", "夢境", 2}),
    Stage({"Eyelid", "眼簾 1", 0.4}),
    Stage({"CutIn", "信出現"}),
    Stage({"CharacterCutIn", "角色的插圖"}),
    Shot("ReaderMovie",
         [](Player& player) {
             Rehearsal story(player, Rehearsal::Record("showcase_1"), Vestra::Story::Driver::UIMode::Movie);
             const auto& scenes = story.ticket->Scenes();
             // Looks for the first scene with movie data, not for a line; the showcase must
             // contain one, as the result is used directly.
             story.ticket->SetSceneCode(std::ranges::find_if(scenes, [](auto& s) { return !!s.movieFileData; })->code);
             player.Wait(1.5);
         }),
    Shot("ReaderChoice",
         [](Player& player) {
             Rehearsal story(player, Rehearsal::Record("showcase_1"));
             JumpTo(story, "喵？");
             story.UntilPageIsComplete();
             // The completed page needs one more tap on the stage before the choices come up.
             player.Tap(Rehearsal::OnStage);
             player.Tap("Choice2");
             player.Wait(0.3);
         }),
    Shot("ReaderPopups", ShowPopups),
    Shot("ReaderSettings", OpenSettings),
    // A line one letter too long for the window, whose full stop hangs into the margin rather than begin a line.
    Shot("ReaderHangingStop",
         [](Player& player) {
             OpenStory(player);
             ReadUntilText(player, "我總覺得");
             player.Settle();
         }),
    Shot("ReaderBacklog",
         [](Player& player) {
             OpenSettings(player);
             player.Tap("TextLog");
             player.UntilControl("Back");
             player.Settle();
         }),
};

}
