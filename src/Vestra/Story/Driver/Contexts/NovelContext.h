#pragma once

#include "Engine/Core/Event.h"
#include "Vestra/Story/Driver/Animations/AnimationManager.h"
#include "Vestra/Story/Driver/Contexts/NovelModes.h"
#include "Vestra/Story/Driver/Effects/IEffect.h"
#include "Vestra/Story/Driver/Execution/AsyncCommands.h"
#include "Vestra/Story/Driver/Histories/TextLog.h"
#include "Vestra/Story/Driver/Images/ImageLoaders.h"
#include "Vestra/Story/Driver/Texts/BlackBoard.h"
#include "Vestra/Story/Driver/UserInterfaces/IUiController.h"

namespace Vestra::Movie
{
class MiddlewareMovieController;
}

namespace Vestra::ResourceData
{
class PackageDataRequest;
}

namespace Vestra::Sounds
{
class ISoundSubSystem;
}

namespace Vestra::Story::Driver
{

/// The state of one play, and everything that its commands work on.
class NovelContext : public Component, public StageContext
{
public:
    void SetCommandProvider(std::shared_ptr<ICommandProvider> provider) { commandProvider = std::move(provider); }
    /// Kept within 1 to 5.
    void SetTextSpeed(int value) { speed = NovelTextSpeedExtension::Clamp(value); }
    void SetMovieController(Ref<Movie::MiddlewareMovieController> controller);
    void RemoveMovieController();
    /// Takes an open choice away, for a reader who leaves.
    void CloseSystemDialog() const;
    bool IsVoicePlaying() const { return uiController->IsVoicePlaying(); }
    /// Made on first use, from the loader factory of that moment.
    AnimationManager& GetAnimationManager();

    // The host's settings
    SkipButtonType skipButtonType = SkipButtonType::Mypage;
    UIMode uiMode = UIMode::Normal;
    Ref<AbstractCharacterLoaderFactory> characterImageLoader;
    Ref<AbstractImageLoaderFactory> rawImageLoaderFactory;
    Ref<AbstractAnimationLoaderFactory> animationLoaderFactory;
    /// The package that holds the movies.
    Ref<ResourceData::PackageDataRequest> movieLoader;
    std::shared_ptr<ICommandProvider> commandProvider;
    BlackBoard blackBoard;

    // The play
    TextSpeed speed = TextSpeed::Normal;
    bool autoPagingMode = false;
    /// After a movie, the page turns by itself.
    bool isInterruptAutoPagingMode = false;
    SkipMode skipMode = SkipMode::Off;
    /// Set by a pause command, cleared by the host.
    bool isPaused = false;
    TextLog textLog;
    TextIdentityLog textIdentityLog;
    Transient<AsyncCommands> asyncCommands;
    Ref<Movie::MiddlewareMovieController> movieController;
    Ref<Sounds::ISoundSubSystem> soundSystem;
    Event<> onSelectionDialogOpen;

    // The template's slots; the host may replace the settings dialog.
    Ref<AbstractUiController> uiController;
    Ref<SceneObject> settingModalPrefab, textLogModalPrefab, selectItemModalPrefab;
    Ref<Movie::MiddlewareMovieController> movieControllerPrefab;

protected:
    void OnCreated() override;

private:
    Transient<std::optional<AnimationManager>> animationManager;
};

}
