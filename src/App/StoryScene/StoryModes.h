#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Navigation/Story.h"
#include "Engine/Core/Ref.h"
#include "Vestra/SceneManager/SceneArgument.h"

namespace App::StoryScene
{

class StorySceneController;
using Navigation::Story::MainSceneData;
using Vestra::SceneManager::SceneArgument;

/// The chapter list takes a `StoryListSceneParam`, the play modes a `MainSceneData`, and the completion screens a
/// `TicketCompleteSceneParam`.
enum class StorySceneId
{
    ChapterSelect,
    PlayStory,
    CompleteTicket,
    PovStoryPlay,
    PovCompleteTicket,
    PremiumStoryPlay,
    PremiumStoryComplete,
    CompEpilogueStoryPlay,
    CompEpilogueStoryComplete
};

/// The defaults are the partner's chapters, to be read.
struct StoryListSceneParam
{
    static StoryListSceneParam ForCollection(std::string charaCd) { return {false, std::move(charaCd), true}; }

    bool enablePlayStory = true;
    std::string charaCd;
    bool isCollection = false;
};

struct TicketCompleteSceneParam
{
    using Result = Common::Api::StoryCompleteTicket;

    static TicketCompleteSceneParam From(const MainSceneData& played, std::optional<Result> result = {})
    {
        return {played.storyKind,  played.charaCode,       played.ticketCode,      played.route,
                std::move(result), played.isJustPurchased, played.isCollectionMode};
    }

    StoryKind kind = StoryKind::Normal;
    std::string charaCode;
    std::string ticketCode;
    std::string route;
    /// None when the completion screen requests it itself.
    std::optional<Result> result;
    bool isJustPurchased = false;
    bool isCollectionMode = false;
};

/// A mode screen. It gets both before its start hook, with the screen covered and input blocked; it undoes both itself.
class IStorySceneController
{
public:
    virtual ~IStorySceneController() = default;

    virtual void SetController(Ref<StorySceneController> controller) = 0;
    virtual void SetSceneParameter(const SceneArgument& parameter) = 0;
};

/// Makes a component a mode screen that expects a `Parameter`.
template <class Parameter>
class StoryMode : public IStorySceneController
{
public:
    void SetController(Ref<StorySceneController> controller) override { storySceneController = std::move(controller); }
    void SetSceneParameter(const SceneArgument& parameter) override { sceneParam = parameter.As<Parameter>(); }

protected:
    Ref<StorySceneController> storySceneController;
    /// Null when the parameter was of another type.
    std::shared_ptr<Parameter> sceneParam;
};

}
