#pragma once

#include "Vestra/Story/Corvalis/Models/StoryTicket.h"

namespace Vestra::Story::Corvalis
{

/// Continues a ticket at a saved scene, after bringing back what the scenes before it left running.
/// Fill in the fields, then call `Prepare`.
class SceneResumeContext : public Driver::ICommandProvider
{
public:
    /// Without a scene code it begins at the first scene.
    SceneResumeContext(std::shared_ptr<StoryTicket> ticket, const std::string& lastSceneCode, int choiceId);

    void Prepare();

    bool OnSelectChoices(const Driver::SelectItemValue& item) override { return ticket->OnSelectChoices(item); }
    void OnAbort() override { ticket->OnAbort(); }
    Driver::CommandPtr GetCommand() override;

    std::optional<Bgm> bgmData;
    std::optional<Se> seData;
    /// Not replayed: every scene sets its own.
    ScreenEffect effect;
    std::vector<AnimationEffect> animationEffects;
    std::optional<CutIn> cutInData;
    std::vector<Popup> popups;

private:
    std::shared_ptr<StoryTicket> ticket;
    Commands commands;
};

}
