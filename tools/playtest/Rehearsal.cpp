/*
 * Sets up a story reader without its usual scene: the constructor logs in, loads the packages,
 * makes a ticket from the record, fills the driver's context and hands the ticket over last. From
 * then on the play is steered by taps, and the ticket reports each scene that begins through the
 * shared `sceneCode`, which `TapTo` compares with its goal.
 */
#include "tools/playtest/Rehearsal.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/StoryTicket.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/CommonUI/Story/StoryReader.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Story/Corvalis/ImageLoaders/CharacterImageLoader.h"
#include "Vestra/Story/Corvalis/ImageLoaders/RawImageLoader.h"
#include "Vestra/Story/Driver/Animations/ClipAnimations.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelPagePrompt.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelUiController.h"

namespace Playtest
{
namespace
{

using namespace App;
using namespace Vestra::Story::Corvalis;
using namespace Vestra::Story::Driver;
namespace Api = Common::Api;
using Common::Manager::PackageDataManager;

// Runs over several frames, so the constructor waits for it to end before it touches a package or
// the character master.
Routine LoadResources()
{
    using enum Package;
    auto& packages = Resolve<PackageDataManager>();
    co_await packages.LoadPackageCoroutine({TextureStoryBg, TextureStoryChara, TextureStoryCutin, TextureCard,
                                            TextureStill, PrefabStoryEffect, VoiceStory, BGMStory, SEStory,
                                            CommonData});
    // Comes after the packages are loaded, for each cue sheet takes the binder of its own package.
    for (const auto& [sheet, kind] :
         {std::pair("VOICE_STORY", VoiceStory), {"STORY_BGM", BGMStory}, {"STORY_SE", SEStory}})
        Vestra::Sounds::MiddlewareManager::Instance().Sound().AddCueSheet(sheet, packages.FindPackage(kind)->binder);
    // The constructor passes this master to the ticket's creation.
    co_await Api::CharaMstRequest().Request();
}

// Needs the packages loaded. The factories become components of the host, so they belong to the
// same object as the reader that uses them through the context.
void AddLoaders(SceneObject& host, NovelContext& context)
{
    using enum Package;
    const auto find = [](Package kind) { return Resolve<PackageDataManager>().FindPackage(kind); };

    const auto characters = host.AddComponent<CharacterImageLoaderFactory>();
    characters->SetPackageDataRequest(find(TextureStoryChara), false);
    const auto pictures = host.AddComponent<RawImageLoaderFactory>();
    pictures->SetPackageDataRequest(
        {find(TextureStoryBg), find(TextureCard), find(TextureStill), find(TextureStoryCutin)});
    const auto animations = host.AddComponent<ClipAnimationLoaderFactory>();
    animations->SetPackageDataRequest(find(PrefabStoryEffect));
    animations->SetEffectMaster({{"sparkle", "sparkle"}, {"heart", "heart"}});

    context.characterImageLoader = characters;
    context.rawImageLoaderFactory = pictures;
    context.animationLoaderFactory = animations;
    context.movieLoader = find(CommonData);
}

}

// For "showcase_1" this reads `server/stories/showcase_1.json`, in the folder next to the
// resources.
JsonObject Rehearsal::Record(const std::string& ticketCode)
{
    const auto file = Service<Paths>().resources / ".." / "server" / "stories" / (ticketCode + ".json");
    return ParseJson(Files::Read(file).value()).value().as_object();
}

// Reads the file anew at each call, so the added popups never reach a plain
// `Record("showcase_1")`.
JsonObject Rehearsal::ShowcaseWithPopups()
{
    JsonObject record = Record("showcase_1");
    record.insert({{"popup_1_effect_cd", "heart"}, {"popup_1_position_x", 220}, {"popup_1_position_y", 260}});
    record.insert({{"popup_2_effect_cd", "sparkle"}, {"popup_2_position_x", -200}, {"popup_2_position_y", 300}});
    return record;
}

Rehearsal::Rehearsal(Player& player, const JsonObject& record, UIMode mode) : player(player)
{
    player.LogIn();
    const auto loading = Resolve<PackageDataManager>().StartRoutine(LoadResources());
    player.Until("the story's packages", [&] { return !loading.IsRunning(); });
    ticket = StoryTicket::Create(ReadRecord<Api::StoryTicketMst>(record), record,
                                 Resolve<Api::ApiRequestManager>().Get<Api::CharaMst>());
    ticket->forceToPause = false;
    // The handler holds its own share of the string instead of `this`, so it stays valid should
    // the ticket outlive the rehearsal.
    ticket->onSceneStart.Add([code = sceneCode](const StorySceneData& scene) { *code = scene.code; });

    // Done before the reader is created, so the camera switched off is the one that was already
    // there.
    if (const auto screen = Camera::Main())
        screen->SetEnabled(false);
    host = SceneObject::Create("Rehearsal");
    driver = host->AddChild(CommonUI::Story::StoryReader())->GetComponent<StoryDriver>();
    AddLoaders(*host, driver->Context());
    driver->Context().uiMode = mode;
    driver->Context().blackBoard.Set(StoryTicket::PlayerNameVariableName, "小晴");
    // Last, when the loaders, the mode and the player's name are all in the context.
    driver->SetCommandProvider(ticket);
}

bool Rehearsal::IsPageComplete() const
{
    return host->GetComponentInChildren<NovelPagePrompt>()->IsVisible();
}

// A dialog counts as soon as it is set, whether or not it is active yet.
bool Rehearsal::IsChoosing() const
{
    return static_cast<bool>(host->GetComponentInChildren<NovelUiController>()->currentSystemDialog);
}

void Rehearsal::UntilPageIsComplete()
{
    player.Until("the end of the page", [&] { return IsPageComplete(); });
}

// Each round makes one choice or one tap at most and then looks again, so the goal is not tapped
// past. If that scene is the one that began last, nothing is tapped. Before the first scene
// `sceneCode` is empty, which matches no code asked for, as an empty code asks for the ticket's
// end instead.
void Rehearsal::TapTo(const std::string& code)
{
    const auto isThere = [&] { return code.empty() ? ticket->IsFinished() : *sceneCode == code; };
    player.Until("scene " + code, [&] {
        if (!isThere() && IsChoosing())
            Choose(1);
        else if (!isThere())
            player.Tap(OnStage);
        return isThere();
    });
}

void Rehearsal::Choose(int option)
{
    player.Tap("Choice" + std::to_string(option));
    player.Tap("Confirm");
    // Lets the play move on before a caller such as `TapTo` asks again whether a choice is open.
    player.Step();
}

}
