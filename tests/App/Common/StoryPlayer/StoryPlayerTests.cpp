/*
 * Builds small story tickets in memory and checks what the player derives from them. One part is
 * the list of scenes to replay when a reader resumes, another the music, sounds, effects and
 * cut-in still active after those scenes. The last part is the grouped list of resources to load.
 * No scene is actually played.
 */
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/StoryPlayer/DependentResource.h"
#include "App/Common/StoryPlayer/ResumeSceneService.h"
#include "Support/EngineTest.h"
#include "Vestra/Story/Corvalis/Models/SceneResumeContext.h"

#include <gmock/gmock.h>

using namespace App;
using namespace App::Common::StoryPlayer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Vestra::Story::Driver::IScenes;

namespace
{

// Shared builders for the tests below. Scenes are written with just the fields that matter, and
// TicketOf supplies the codes and links.
class StoryPlayerTest : public EngineTest
{
protected:
    /// Numbers the scenes from 1, and chains those that lead nowhere else.
    static TicketPtr TicketOf(std::vector<IScenes> scenes)
    {
        for (std::size_t i = 0; i < scenes.size(); ++i)
        {
            scenes[i].scene_cd = std::to_string(i + 1);
            // With three plain scenes the links are 1 to 2 and 2 to 3, and the last stays empty. A
            // link the test sets itself, such as "lost", is kept.
            if (scenes[i].next_scene_cd.empty() && i + 1 < scenes.size())
                scenes[i].next_scene_cd = std::to_string(i + 2);
        }
        return StoryTicket::Create({"story", "chapter", "ticket", "next", 0, std::move(scenes)}, {}, Api::CharaMst());
    }

    static IScenes Over(const std::string& picture)
    {
        return {.background = Vestra::Story::Driver::IBackground{.img_hash = picture}};
    }

    // Codes of the scenes to be replayed before savedScene, in replay order.
    static std::vector<std::string> Replayed(const TicketPtr& ticket, const std::string& savedScene)
    {
        std::vector<std::string> codes;
        for (const auto* scene : ResumeSceneService::FilterScenes(*ticket, savedScene))
            codes.push_back(scene->code);
        return codes;
    }

    // Folds the scenes into one context in ticket order, so a later scene can replace or end what
    // an earlier one began.
    static ResumeSceneService::SceneResumeContext After(std::vector<IScenes> scenes)
    {
        const TicketPtr ticket = TicketOf(std::move(scenes));
        ResumeSceneService::SceneResumeContext context(ticket, "", -1);
        for (const auto& scene : ticket->Scenes())
            ResumeSceneService::UpdateContext(scene, context);
        return context;
    }
};

TEST_F(StoryPlayerTest, ResumeWalksUpToTheSavedSceneOrTheFirstChoice)
{
    const TicketPtr ticket = TicketOf({{}, {}, {.selection_view_flg = 1}, {}, {}});
    EXPECT_THAT(Replayed(ticket, "1"), IsEmpty());
    // The saved scene itself is left out, as the player goes on from there.
    EXPECT_THAT(Replayed(ticket, "3"), ElementsAre("1", "2"));
    // Scene 3 offers a choice, so the walk ends with it and scene 4 is not replayed, although
    // scene 5 was saved.
    EXPECT_THAT(Replayed(ticket, "5"), ElementsAre("1", "2", "3"));

    // Scene 2 leads to a code that no scene has, which ends the walk and keeps what was gathered.
    EXPECT_THAT(Replayed(TicketOf({{}, {.next_scene_cd = "lost"}, {}}), "3"), ElementsAre("1", "2"));
    // Scenes 1 and 2 lead to each other and never reach 3; the walk must still stop, with no more
    // entries than there are scenes.
    EXPECT_LE(Replayed(TicketOf({{}, {.next_scene_cd = "1"}, {}}), "3").size(), 3);
}

TEST_F(StoryPlayerTest, ResumeBringsBackOnlyWhatWasLeftRunning)
{
    const IScenes music{.bgm_cue = "theme", .bgm_effect = 1}, fadeOut{.bgm_effect = 4};
    EXPECT_EQ(After({music, {}}).bgmData->cue, "theme");
    EXPECT_FALSE(After({music, fadeOut}).bgmData);

    const IScenes rain{.se_sound_cd = "rain", .se_effect = 3}, knock{.se_sound_cd = "knock", .se_effect = 1};
    // The knock has another se_effect than the rain and does not displace it, so the rain is what
    // resumes.
    EXPECT_EQ(After({rain, knock}).seData->code, "rain");
    EXPECT_FALSE(After({rain, {.se_effect = 2}}).seData);

    const IScenes sparkle{.anim_1_effect_cd = "sparkle"}, heart{.anim_1_effect_cd = "heart"};
    // Both use the first animation slot, so the later effect replaces the earlier one.
    EXPECT_THAT(After({sparkle, heart}).animationEffects,
                ElementsAre(testing::Field(&Vestra::Story::Corvalis::AnimationEffect::effect, "heart")));
    // The code "stop" empties the slot and is not kept as an effect.
    EXPECT_THAT(After({sparkle, {.anim_1_effect_cd = "stop"}}).animationEffects, IsEmpty());

    const IScenes letter{.cut_in_effect = 3, .cut_in_file = "letter"};
    EXPECT_TRUE(After({letter, {}}).cutInData);
    EXPECT_FALSE(After({letter, {.cut_in_effect = 4, .cut_in_file = "letter"}}).cutInData);
}

TEST_F(StoryPlayerTest, CollectsEachResourceOnceInOrderOfFirstUse)
{
    const TicketPtr ticket = TicketOf({Over("fr_chapter.png"),
                                       Over("bg_a.jpg"),
                                       {.voice_cd = "1", .voice_sheet = "VOICE_STORY"},
                                       Over("still_1.jpg"),
                                       {.weather = "rain", .voice_cd = "2", .voice_sheet = "VOICE_STORY_2"},
                                       Over("st_b.jpg"),
                                       Over("bg_a.jpg"),
                                       Over("mv_harbour")});

    std::vector<std::pair<Package, std::string>> groups;
    for (const DependentResourceGroup& group : ResourceNameCollector::Collect(*ticket))
    {
        // Joins the names of a group into one string, so a repeated or misplaced resource shows up
        // in the comparison: /bg_a.jpg and /st_b.jpg become /bg_a.jpg/st_b.jpg.
        groups.emplace_back(group.PackageType(), "");
        for (const DependentResource& resource : group.resources)
            groups.back().second += resource.name;
    }
    // A group stands where its first resource was met: st_b.jpg joins the backgrounds although a
    // still came between. The two voice sheets stay separate groups, bg_a.jpg appears once, and
    // fr_chapter.png is not collected.
    EXPECT_THAT(groups,
                ElementsAre(Pair(Package::TextureStoryBg, "/bg_a.jpg/st_b.jpg"),
                            Pair(Package::VoiceStory, "VOICE_STORY"), Pair(Package::TextureStill, "/still_1.jpg"),
                            Pair(Package::VoiceStory, "VOICE_STORY_2"), Pair(Package::SEStory, "STORY_SE"),
                            Pair(Package::CommonData, "mv_harbour")));
}

TEST_F(StoryPlayerTest, AnUnknownVoiceSheetIsLoadedButNeverRegistered)
{
    const DependentResource voice{DependentResource::ResourceType::Voice, "VOICE_GACHA"};
    // The package to load from falls back to the common voices, while the one for registering the
    // cue sheet is None.
    EXPECT_EQ(voice.PackageType(), Package::VoiceCommon);
    EXPECT_EQ(voice.CueSheetPackage(), Package::None);
}

}
