/*
 * Keeps the reader's place in the user config as five separate values: kind, chapter, ticket,
 * scene and number. `Save` writes them, `Load` reads them back, and the two suspended checks load
 * afresh on each call. Empty codes are the sign that nothing is saved.
 */
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"

#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/User/UserConfig.h"

namespace Vestra::Story::Corvalis
{

namespace Config = User::UserConfig;

TicketProgression::TicketProgression(StoryKind kind, const StoryTicket& ticket, int ticketNoInChapter)
    : TicketProgression(kind, ticket.chapterCode, ticket.code, ticket.firstSceneCode, ticketNoInChapter)
{
}

TicketProgression::TicketProgression(StoryKind kind, std::string chapterCode, std::string ticketCode,
                                     std::string sceneCode, int ticketNoInChapter)
    : kind(kind), chapterCode(std::move(chapterCode)), ticketCode(std::move(ticketCode)),
      sceneCode(std::move(sceneCode)), ticketNoInChapter(ticketNoInChapter)
{
}

std::optional<TicketProgression> TicketProgression::Load()
{
    TicketProgression saved(static_cast<StoryKind>(Config::GetLastStoryKind()), Config::GetLastStoryChapterCode(),
                            Config::GetLastStoryTicketCode(), Config::GetLastStorySceneCode(),
                            Config::GetLastStoryTicketNoInChapter());
    // The scene code may be empty; only chapter and ticket are required.
    if (saved.chapterCode.empty() || saved.ticketCode.empty())
        return std::nullopt;
    return saved;
}

void TicketProgression::Save() const
{
    // Stored as the enum's number, so reordering `StoryKind` would change the meaning of places
    // already saved.
    Config::SetLastStoryKind(static_cast<int>(kind));
    Config::SetLastStoryChapterCode(chapterCode);
    Config::SetLastStoryTicketCode(ticketCode);
    Config::SetLastStorySceneCode(sceneCode);
    Config::SetLastStoryTicketNoInChapter(ticketNoInChapter);
}

// Leaves the kind and the number in the config. That is enough, since `Load` gives none once the
// chapter and ticket codes are empty.
void TicketProgression::Remove()
{
    Config::SetLastStoryChapterCode({});
    Config::SetLastStoryTicketCode({});
    Config::SetLastStorySceneCode({});
}

bool TicketProgression::IsStorySuspended()
{
    using enum StoryKind;
    const auto saved = Load();
    // `Premium` is left out although `MissionPremium` counts: a saved 4 gives true, a saved 3
    // false, as does having nothing saved.
    return saved && (saved->kind == Normal || saved->kind == MissionPremium || saved->kind == MissionNormal ||
                     saved->kind == Epilogue);
}

bool TicketProgression::IsEpilogueSuspended()
{
    const auto saved = Load();
    return saved && saved->kind == StoryKind::Epilogue;
}

}
