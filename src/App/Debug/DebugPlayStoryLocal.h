#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "App/Debug/DebugTools.h"
#include "Engine/Data/Json.h"

#include <filesystem>

namespace Engine
{
class Camera;
class InputField;
class ScrollRect;
}

namespace Vestra::Story::Corvalis
{
struct StorySceneData;
}

namespace App::Debug
{

using Common::StoryPlayer::StoryEffect;
using Common::StoryPlayer::StoryTicket;

/// Plays a story ticket kept as a recorded server answer among the development resources, with no story screen.
class DebugPlayStoryLocalController : public StoryPlayerControllerBase
{
public:
    static constexpr const char* EffectFilePath = "Story/story_effect/story_effect";

    static Node Make();
    /// Where the recorded answers lie, below the built-in resources.
    static std::filesystem::path BaseFolder();

    /// The "data" of the answer to `action` in a recorded answer's text, when it is of type `T`.
    template <class T>
    static std::optional<T> GetData(std::string_view text, std::string_view action);
    /// The ticket of a recorded answer: that of "story/ticketgmt", else of "story/ticket".
    static std::optional<JsonObject> TicketData(std::string_view text);

    Routine Request(std::string filePath, std::string playerName, Ref<SceneObject> caller, std::string sceneCode);
    void SetData(const std::string& filePath, std::string playerName, Ref<SceneObject> caller, std::string sceneCode);
    /// True when every effect record was taken.
    bool CreateEffectModel(const std::string& filePath);
    void EndPlayStory();
    void RecordCurrentScene(const Vestra::Story::Corvalis::StorySceneData& scene);

    const std::string& CurrentSceneCode() const { return currentSceneCode; }

    Ref<CommonText> sceneBarText;

protected:
    Routine RequestTicketMaster() override;
    void SetupAnimationEffectFactory(PackageRef package) override;
    std::string GetPlayerName() const override { return playerName; }
    std::string GetTicketCode() const override { return {}; }
    CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) override;
    void AbortByError() override { EndPlayStory(); }
    void ReturnToTop() override { EndPlayStory(); }
    void GoToFinishReadingScene() override { EndPlayStory(); }

private:
    static std::optional<std::string> ReadResource(const std::string& filePath);

    Ref<SceneObject> hiddenCaller;
    std::string playerName;
    Ref<Camera> mainCamera;
    std::string sceneCode;
    std::string currentSceneCode;
    TicketPtr localTicketMaster;
    JsonObject ticketData;
    std::vector<StoryEffect> effects;
    Common::Api::CharaMst charaMst;
    bool isBusy = false;
    bool isEnded = false;
};

/// The panel that lists the recorded answers and plays one, from a scene if given.
class DebugPlayStoryModeLocalController : public Component
{
public:
    static constexpr const char* BasePath = "/App/Dummy/Resources";
    static constexpr const char* ResourcesPath = "Story/story_ticket";
    static constexpr const char* DefaultPlayerName = "デバッグさん";

    /// "{name}_{number:D3}" when the number field holds a whole number, else empty.
    static std::string SceneCodeOf(std::string_view name, std::string_view number);
    /// Letters, digits, "_" and "-" only: a name never leaves the folder.
    static bool IsPlainName(std::string_view name);
    /// The names of the recorded answers in the folder, in the order that it lists them: only those that can be
    /// played, whose names are plain.
    static std::vector<std::string> PlayableNames(const std::filesystem::path& folder);

    void Reload();
    void OnClickSelectFileButton(const std::string& name);
    void OnClickPlay();

    Ref<InputField> fileNameField;
    Ref<InputField> sceneNumberField;
    Ref<SceneObject> debugScreen;
    Ref<SceneObject> listParent;
    Ref<CommonButton> buttonTemplate;
    Ref<ScrollRect> scrollRect;
    Ref<DebugPlayStoryLocalController> storyPlayTemplate;

protected:
    void OnEnabled() override;

private:
    Inject<ICommonUIManager> commonUIManager;
};

}
