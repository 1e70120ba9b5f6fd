#pragma once

#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Driver/StoryDriver.h"
#include "tools/playtest/Player.h"

namespace Playtest
{

/// The story reader on its own, with the sample game's packages. Unlike the story scenes it plays any ticket record,
/// from any scene.
class Rehearsal
{
public:
    using StoryTicket = Vestra::Story::Corvalis::StoryTicket;

    /// Clear of every button.
    static inline const Vec2 OnStage{375, 500};

    /// One of the sample game's ticket records.
    static JsonObject Record(const std::string& ticketCode);

    /// The showcase with popups, which belong to a whole ticket and so lie over every scene.
    static JsonObject ShowcaseWithPopups();

    /// Logs in and sets the stage; the story begins with the next frame.
    Rehearsal(Player& player, const JsonObject& record, Vestra::Story::Driver::UIMode mode = {});
    Rehearsal(const Rehearsal&) = delete;

    /// Whether the page is complete and waits for a tap.
    bool IsPageComplete() const;
    bool IsChoosing() const;
    void UntilPageIsComplete();
    /// Taps until that scene has begun, taking the first option of every choice; without a code, to the end.
    void TapTo(const std::string& code = {});
    /// From 1.
    void Choose(int option);

    Player& player;
    /// Destroying it ends the play.
    Ref<SceneObject> host;
    Ref<Vestra::Story::Driver::StoryDriver> driver;
    std::shared_ptr<StoryTicket> ticket;
    /// Of the scene that began last.
    std::shared_ptr<std::string> sceneCode = std::make_shared<std::string>();
};

}
