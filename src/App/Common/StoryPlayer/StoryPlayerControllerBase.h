#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/StoryPlayer/StoryTicketRequest.h"
#include "Engine/Core/Component.h"
#include "Vestra/Story/Driver/Contexts/NovelModes.h"

namespace Vestra::ResourceData
{
class PackageDataRequest;
}

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace Vestra::Story::Driver
{
class ClipAnimationLoaderFactory;
class ICommandProvider;
class StoryDriver;
}

namespace Vestra::Story::Corvalis
{
class CharacterImageLoaderFactory;
class RawImageLoaderFactory;
struct TicketProgression;
}

namespace App::Common::ResourceDataRequest
{
enum class Package;
}

namespace App
{
using Vestra::Story::Driver::SkipButtonType;
using Vestra::Story::Driver::UIMode;
}

namespace App::Common::StoryPlayer
{

using Vestra::Story::Driver::StoryDriver;
using CommandProviderPtr = std::shared_ptr<Vestra::Story::Driver::ICommandProvider>;

/// One play of one ticket: it fetches the ticket, loads what that needs, runs the driver and fades in.
/// A subclass says which ticket, and where to go afterwards. Build it with `StoryPlayerLayout`.
class StoryPlayerControllerBase : public Component
{
public:
    // Both count only before the player starts.
    void SetSkipButtonType(SkipButtonType type) { skipButtonType = type; }
    void SetUIMode(UIMode mode) { uiMode = mode; }

    /// Null until the server has delivered it.
    const TicketPtr& Ticket() const { return ticketMaster; }

    Ref<SceneObject> driverTemplate;
    /// Optional: replaces the driver's own settings dialog.
    Ref<SceneObject> settingDialogOverrideTemplate;
    Ref<Vestra::Story::Driver::ClipAnimationLoaderFactory> animationLoaderFactory;
    Ref<Vestra::Story::Corvalis::CharacterImageLoaderFactory> characterImageLoaderFactory;
    Ref<Vestra::Story::Corvalis::RawImageLoaderFactory> rawImageLoaderFactory;

protected:
    void OnStart() override;
    void OnDestroyed() override;
    /// Before handing over to what comes after the story: a dialog that opens there takes the key from its screen,
    /// which the player, given back only once it has gone, would take from that dialog.
    void GiveBackBackKey();

    virtual std::string GetTicketCode() const = 0;
    /// The ticket itself, or a resume context round it.
    virtual CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) = 0;
    /// The reader left through the settings dialog, or the ticket was aborted.
    virtual void ReturnToTop() = 0;
    /// The story ended, or was skipped. Called once.
    virtual void GoToFinishReadingScene() = 0;
    /// What the story's texts call the reader.
    virtual std::string GetPlayerName() const;
    /// Runs when everything is loaded; the story waits for it.
    virtual Routine OnPrepare();
    /// The story cannot start.
    virtual void AbortByError();

    /// `GoToFinishReadingScene`, unless that has run: a story that plays by itself may end while it is being skipped.
    void FinishReading();
    void FadeInAndReleaseInput() const;
    /// Saves the point now, and again as each scene starts. Without a scene code it is at the ticket's first.
    void KeepResumePoint(Vestra::Story::Corvalis::TicketProgression progression);
    /// Tells why the server will not complete the ticket; `leave` runs with input blocked again.
    void ShowRefusal(const std::string& message, Action leave);
    /// For a choice that never reached the server.
    void Abort() const;
    void OpenTitleScene() const;

    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Ref<StoryDriver> storyDriver;
    TicketPtr ticketMaster;

    using PackageRef = Ref<Vestra::ResourceData::PackageDataRequest>;

    /// Fills `ticketMaster` from the server; none leaves the story unable to start.
    virtual Routine RequestTicketMaster();
    /// Names the story's effects to their loader, from the effect master.
    virtual void SetupAnimationEffectFactory(PackageRef package);

private:
    void LoadDriver();
    Routine Prepare();
    Routine LoadStoryResources();
    void HandPackagesToLoaders();
    /// Empty unless this story loaded that kind.
    PackageRef FindOwnPackage(ResourceDataRequest::Package kind) const;
    void Fail(std::string_view reason);
    void StartReading();
    void GoToFinishReadingSceneInner();
    void ReturnToTopInner();
    void RemoveCueSheets();

    Inject<VestraAppManager> vestraAppManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<Vestra::Sounds::MiddlewareManager> middlewareManager;
    StoryTicketRequest masterApi;
    SkipButtonType skipButtonType = SkipButtonType::Mypage;
    UIMode uiMode = UIMode::Normal;
    bool isResourceReady = false;
    bool isFinishing = false;
    int originalVsyncCount = 0;
    std::vector<std::string> cueSheetList;
    std::vector<ResourceDataRequest::Package> packageList;
    /// None until the player has taken the back key.
    std::optional<Action> beforeBackKeyEvent;
};

/// The object of any player: `Build<MyPlayer>(StoryPlayerLayout)`.
Node StoryPlayerLayout(StoryPlayerControllerBase& c);

}

namespace App
{
using Common::StoryPlayer::CommandProviderPtr;
using Common::StoryPlayer::StoryPlayerControllerBase;
using Common::StoryPlayer::StoryPlayerLayout;
using Common::StoryPlayer::TicketPtr;
}
