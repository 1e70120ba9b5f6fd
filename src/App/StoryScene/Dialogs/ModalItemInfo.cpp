/*
 * Decides whether a chapter has a letter or card to announce, and gathers what the panel shows for
 * it. Each getter first asks the mission service whether the item's announcement has occurred and
 * returns nothing if not. Otherwise it picks a voice line by the item's availability and lets
 * `Announce` copy the points, voice and picture into one record.
 */
#include "App/StoryScene/Dialogs/ModalItemInfo.h"

namespace App::StoryScene
{
namespace
{

// Calls `findVoice` without a check, so it must be set. It may return nothing, and then the item
// is announced without a line.
ModalItemInfo Announce(const ItemAnnouncements& source, int requiredLovePoint, HardCodeVoiceKind voiceKind)
{
    return {.progression = source.status.progression,
            .lovePointA = source.userStoryList.love_p1,
            .lovePointB = source.userStoryList.love_p2,
            .requiredLovePoint = requiredLovePoint,
            .voice = source.findVoice(voiceKind, source.userStoryList.chara_cd),
            .thumbnail = source.faceImage};
}

}

bool ItemAnnouncements::IsLetterOccured() const
{
    return DetectItemMissionService::IsMissionOccured(userStoryList, status.master, missionMst.letterannouncement);
}

bool ItemAnnouncements::IsCardOccured() const
{
    return DetectItemMissionService::IsCardMissionOccured(userStoryList, status.master, missionMst.cardannouncement);
}

std::optional<ModalItemInfo> ItemAnnouncements::GetLetterInfo() const
{
    // Leaving here also spares the voice lookup, which would prepare a cue sheet that nobody
    // hears.
    if (!IsLetterOccured())
        return std::nullopt;
    // Availability does not decide whether the letter is announced, just which of the two lines
    // the partner speaks.
    return Announce(*this, status.master.letter.need_param,
                    status.IsLetterAvailable() ? HardCodeVoiceKind::Message_Will_Be_Granted
                                               : HardCodeVoiceKind::Message_Will_Not_Be_Granted);
}

std::optional<ModalItemInfo> ItemAnnouncements::GetCardInfo() const
{
    if (!IsCardOccured())
        return std::nullopt;
    return Announce(*this, status.master.card.need_param,
                    status.IsCardAvailable() ? HardCodeVoiceKind::Card_Will_Be_Granted
                                             : HardCodeVoiceKind::Card_Will_Not_Be_Granted);
}

}
