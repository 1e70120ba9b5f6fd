#pragma once

#include "Vestra/Story/Corvalis/Models/StorySceneData.h"
#include "Vestra/Story/Corvalis/Services/GenerateDriverCommandService.h"

#include <unordered_map>

namespace Vestra::Story::Corvalis
{

/// One episode. It walks its scenes along their next-scene codes and serves each one's commands to the driver.
class StoryTicket : public Driver::ICommandProvider
{
public:
    /// False while the answer is not through yet; it is then asked again in the next frame.
    using OnSelectItemDelegate = std::function<bool(const SelectItemParam&)>;
    using SceneStartEvent = Event<const StorySceneData&>;

    static constexpr int EmptySelectionId = -1;
    static constexpr const char* PlayerNameVariableName = "NAME";

    /// Null when one of the ticket's three codes is empty. The popups come from the whole JSON record.
    static std::shared_ptr<StoryTicket> Create(const Driver::IStoryTicketMst& record, const JsonObject& popupSource,
                                               const Common::ICharaMst& charaMst);
    static std::vector<StorySceneData> CreateScenes(const std::vector<IScenes>& records, const JsonObject& popupSource,
                                                    const Common::ICharaMst& charaMst);

    /// Of scenes with the same code, the first counts.
    StoryTicket(const Driver::IStoryTicketMst& record, std::vector<StorySceneData> allScenes);
    StoryTicket(const StoryTicket&) = delete;

    /// In the record's order.
    const std::vector<StorySceneData>& Scenes() const { return scenes; }
    const StorySceneData* FindScene(const std::string& sceneCode) const;
    bool HasSelection() const;
    bool IsFinished() const { return isFinished; }
    bool IsAborted() const { return isAborted; }

    /// An option with this id is taken without asking.
    void ReserveChoice(int id) { reservedSelectionId = id; }
    /// The scene to play next.
    void SetSceneCode(std::string sceneCode) { currentSceneCode = std::move(sceneCode); }

    bool OnSelectChoices(const Driver::SelectItemValue& item) override;
    void OnAbort() override;
    Driver::CommandPtr GetCommand() override;

    const std::string code, chapterCode, nextTicketCode;
    const std::string firstSceneCode;
    const bool hasMission;
    const bool hasAnotherStory = false;

    /// While set, every scene begins by pausing the driver.
    bool forceToPause = true;
    OnSelectItemDelegate onSelectItem;
    SceneStartEvent onSceneStart;
    Event<> onFinished, onAborted;

private:
    /// False when the walk is over.
    bool StartNextScene();

    std::vector<StorySceneData> scenes;
    std::unordered_map<std::string, std::size_t> sceneIndices;
    std::string currentSceneCode;
    int reservedSelectionId = 0;
    SceneCommands commands;
    bool isFinished = false;
    bool isAborted = false;
};

}
