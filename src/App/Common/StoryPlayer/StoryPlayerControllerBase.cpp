/*
 * Carries a story from its first request to the release of what it loaded. OnStart creates the
 * driver and starts Prepare, which fetches the ticket, loads its resources, hands them to the
 * image and animation loaders and gives the driver its commands. Reading begins when the fade-in
 * calls StartReading. Subclasses supply the ticket code and the ways out, and OnDestroyed gives
 * back the packages, cue sheets and back key.
 */
#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/StoryPlayer/LoadResources.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/TimeLog.h"
#include "Engine/Scene/Screen.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Story/Corvalis/ImageLoaders/CharacterImageLoader.h"
#include "Vestra/Story/Corvalis/ImageLoaders/RawImageLoader.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/Story/Driver/Animations/ClipAnimations.h"
#include "Vestra/Story/Driver/StoryDriver.h"
#include "Vestra/User/UserConfig.h"

#include <algorithm>

namespace App::Common::StoryPlayer
{

namespace Driver = Vestra::Story::Driver;

void StoryPlayerControllerBase::OnStart()
{
    isResourceReady = false;
    // Kept so that the setting can be put back when the ticket finishes or aborts.
    originalVsyncCount = Service<Screen>().verticalSync;
    // Has to come before Prepare, which uses storyDriver.
    LoadDriver();
    StartRoutine(Prepare());
}

void StoryPlayerControllerBase::LoadDriver()
{
    storyDriver = Instantiate(driverTemplate, Owner())->GetComponentInChildren<StoryDriver>();

    Driver::NovelContext& context = storyDriver->Context();
    // The loaders are handed over while they still lack packages; HandPackagesToLoaders supplies
    // these once the download is done.
    context.animationLoaderFactory = animationLoaderFactory;
    context.characterImageLoader = characterImageLoaderFactory;
    context.rawImageLoaderFactory = rawImageLoaderFactory;
    context.SetTextSpeed(Vestra::User::UserConfig::GetStoryTextSpeed());
    context.blackBoard.Set(StoryTicket::PlayerNameVariableName, GetPlayerName());
    context.skipButtonType = skipButtonType;
    context.uiMode = uiMode;
    // Without an override the context keeps its own setting dialog.
    if (settingDialogOverrideTemplate)
        context.settingModalPrefab = settingDialogOverrideTemplate;

    storyDriver->SetReturnAction(Bind(this, &StoryPlayerControllerBase::ReturnToTop));
    storyDriver->SetImmediateReturnAction(Bind(this, &StoryPlayerControllerBase::FinishReading));

    // The former handler must be read before it is replaced, since GiveBackBackKey restores it
    // later.
    beforeBackKeyEvent = vestraAppManager->GetBackKeyEvent();
    vestraAppManager->SetBackKeyEvent(Bind(storyDriver, &StoryDriver::OpenSettingModal));
}

// Each step needs the one before it, and a failure ends the routine through Fail, so nothing after
// it runs.
Routine StoryPlayerControllerBase::Prepare()
{
    commonUIManager->FadeOut();
    commonUIManager->HideHeaderFooter();
    co_await RequestTicketMaster();
    if (!ticketMaster)
        co_return Fail("TicketMstが見つからない");
    if (ticketMaster->Scenes().empty())
        co_return Fail("TicketMstのシーンデータが空");

    co_await LoadStoryResources();
    if (!isResourceReady)
        co_return Fail("Resource読み込みエラー");

    // Added before the driver receives its commands, so that no end of the story goes unheard.
    ticketMaster->onFinished.Add(Bind(this, &StoryPlayerControllerBase::GoToFinishReadingSceneInner));
    ticketMaster->onAborted.Add(Bind(this, &StoryPlayerControllerBase::ReturnToTopInner));
    // The provider may be something other than the ticket, as a subclass decides here what the
    // driver runs.
    storyDriver->SetCommandProvider(GetCommandProviderFromTicket(ticketMaster));
    // The former music goes on through the loading and stops only when the story is ready.
    middlewareManager->Sound().Stop(Vestra::Sounds::SoundChannelKind::Bgm);
    co_await OnPrepare();

    // The first scene begins with a pause, before anything of it shows.
    co_await Until([this] { return storyDriver->Context().isPaused; });
    commonUIManager->FadeIn(Bind(this, &StoryPlayerControllerBase::StartReading));
}

// A failed request leaves ticketMaster untouched; Prepare takes a null ticket as the failure.
Routine StoryPlayerControllerBase::RequestTicketMaster()
{
    co_await masterApi.Request(GetTicketCode());
    if (masterApi.IsSucceeded())
        ticketMaster = masterApi.Ticket();
}

Routine StoryPlayerControllerBase::LoadStoryResources()
{
    LoadResources loader;
    co_await loader.Download(ticketMaster, rawImageLoaderFactory);
    isResourceReady = loader.IsSucceeded();
    if (!isResourceReady)
        co_return;

    // Copied, because the loader ends with this routine while the lists are needed until
    // OnDestroyed.
    cueSheetList = loader.AddCueSheetList();
    packageList = loader.AddPackageList();
    HandPackagesToLoaders();
}

// The character and effect loaders are set up only if their package was found. The raw image
// loader takes its four together, with null for a kind that the ticket does not use.
void StoryPlayerControllerBase::HandPackagesToLoaders()
{
    if (const PackageRef characters = FindOwnPackage(Package::TextureStoryChara))
        characterImageLoaderFactory->SetPackageDataRequest(characters, false);
    if (const PackageRef effects = FindOwnPackage(Package::PrefabStoryEffect))
        SetupAnimationEffectFactory(effects);
    rawImageLoaderFactory->SetPackageDataRequest({.background = FindOwnPackage(Package::TextureStoryBg),
                                                  .card = FindOwnPackage(Package::TextureCard),
                                                  .still = FindOwnPackage(Package::TextureStill),
                                                  .cutin = FindOwnPackage(Package::TextureStoryCutin)});
    storyDriver->Context().movieLoader = FindOwnPackage(Package::CommonData);
}

// Turns the effect rows that came with the ticket request into the form the animation loader
// takes, so that it can find a prefab and loop count by animation code.
void StoryPlayerControllerBase::SetupAnimationEffectFactory(PackageRef package)
{
    std::vector<Driver::ClipAnimationInfo> rows;
    for (const StoryEffect& effect : masterApi.Effects())
        rows.push_back({effect.animation_cd, effect.prefab_name, effect.loop_count});
    animationLoaderFactory->SetEffectMaster(rows);
    animationLoaderFactory->SetPackageDataRequest(std::move(package));
}

// Gives null for a kind that this player did not request, even if another screen has it loaded, so
// the story does not come to depend on a package it does not hold.
StoryPlayerControllerBase::PackageRef StoryPlayerControllerBase::FindOwnPackage(Package kind) const
{
    return std::ranges::count(packageList, kind) > 0 ? packageDataManager->FindPackage(kind) : nullptr;
}

Routine StoryPlayerControllerBase::OnPrepare()
{
    co_return;
}

std::string StoryPlayerControllerBase::GetPlayerName() const
{
    return Vestra::User::UserConfig::GetPlayerName();
}

// Two pauses hold the first scene back during the fade-in, one on the ticket and one on the
// driver's context; both have to be lifted.
void StoryPlayerControllerBase::StartReading()
{
    Utility::TimeLog::End(Utility::TimeLog::EventKey::PlayStory);
    commonUIManager->InputOK();
    ticketMaster->forceToPause = false;
    storyDriver->Context().isPaused = false;
}

void StoryPlayerControllerBase::FadeInAndReleaseInput() const
{
    commonUIManager->FadeIn(Guard(this, [this] { commonUIManager->InputOK(); }));
}

// Call it once the ticket is there. A fresh progression starts at the first scene and is saved at
// once, so leaving before any scene has begun still leaves a point to resume from.
void StoryPlayerControllerBase::KeepResumePoint(Vestra::Story::Corvalis::TicketProgression progression)
{
    if (progression.sceneCode.empty())
        progression.Progress(ticketMaster->firstSceneCode);
    progression.Save();
    // The lambda keeps its own copy and changes it from scene to scene, hence `mutable`. Saving at
    // the start means that a story left in its third scene resumes with the third.
    ticketMaster->onSceneStart.Add([progression](const Vestra::Story::Corvalis::StorySceneData& scene) mutable {
        progression.Progress(scene.code);
        progression.Save();
    });
}

void StoryPlayerControllerBase::ShowRefusal(const std::string& message, Action leave)
{
    const auto onClosed = [this, leave] {
        // Input is blocked again before leaving, so that nothing can be tapped on the way out.
        commonUIManager->InputNG();
        leave();
    };
    // An empty message is replaced by the general refusal text.
    Resolve<TextModalController>().ShowMessageOneButton(
        ModalSize::Small, languageManager->LocalizeText("STORY_COMPLETE_REFUSED_TITLE"),
        message.empty() ? languageManager->LocalizeText("STORY_COMPLETE_REFUSED_MESSAGE") : message,
        languageManager->LocalizeText("OK"), Guard(this, onClosed));
}

void StoryPlayerControllerBase::GoToFinishReadingSceneInner()
{
    Service<Screen>().verticalSync = originalVsyncCount;
    FinishReading();
}

void StoryPlayerControllerBase::ReturnToTopInner()
{
    Service<Screen>().verticalSync = originalVsyncCount;
    ReturnToTop();
}

// Both the ticket's end and the driver's immediate return arrive here. Whichever comes first sets
// the flag, and GoToFinishReadingScene runs once.
void StoryPlayerControllerBase::FinishReading()
{
    if (!std::exchange(isFinishing, true))
        GoToFinishReadingScene();
}

// Leaves through the virtual AbortByError, so a subclass decides where a failed start leads;
// CommonStoryPlayerController, for one, goes back to its opener.
void StoryPlayerControllerBase::Fail(std::string_view reason)
{
    Log::Error("{}", reason);
    AbortByError();
}

void StoryPlayerControllerBase::AbortByError()
{
    Log::Error("Abort StoryPlayer.");
    OpenTitleScene();
}

// Goes to the title scene even where a subclass has overridden AbortByError.
void StoryPlayerControllerBase::Abort() const
{
    Log::Error("Story Scene Abort");
    OpenTitleScene();
}

void StoryPlayerControllerBase::OpenTitleScene() const
{
    appSceneManager->AdditiveScene(SceneConst::Name::TitleScene, false);
}

void StoryPlayerControllerBase::OnDestroyed()
{
    // The managers may already be gone when the object is destroyed, so they are tested before use
    // here and in the two calls below.
    if (packageDataManager)
        packageDataManager->UnloadPackage(packageList, true);
    RemoveCueSheets();
    GiveBackBackKey();
}

// Works once: the exchange empties the stored handler. CommonStoryPlayerController calls this
// before its end callback and OnDestroyed calls it again; without the exchange, the second call
// would overwrite a handler that the callback had set.
void StoryPlayerControllerBase::GiveBackBackKey()
{
    if (beforeBackKeyEvent && vestraAppManager)
        vestraAppManager->SetBackKeyEvent(*std::exchange(beforeBackKeyEvent, std::nullopt));
}

void StoryPlayerControllerBase::RemoveCueSheets()
{
    using Vestra::Sounds::MiddlewareSoundSubSystem;

    const Ref<MiddlewareSoundSubSystem> sound = middlewareManager ? middlewareManager->SoundSafe() : nullptr;
    // The list is emptied as it is taken, so a second call finds nothing to remove.
    for (const std::string& sheet : std::exchange(cueSheetList, {}))
    {
        // Compares by prefix, so a sheet whose name merely begins with a built-in one also stays
        // registered.
        const bool isBuiltIn = std::ranges::any_of(MiddlewareSoundSubSystem::BuildInCueSheetNames,
                                                   [&](const char* name) { return sheet.starts_with(name); });
        if (sound && !isBuiltIn)
            sound->RemoveCueSheet(sheet);
    }
}

}
