/*
 * Translates a chapter's state into the look of its icons. Each setter picks a value of the icon's
 * Status, uses its number as the toggle index, and hides the icon when the chapter has nothing of
 * that kind. The item and POV icons also remember the value, which their IsUnlocked reads
 * afterwards.
 */
#include "App/StoryScene/StoryList/ChapterIcons.h"

namespace App::StoryScene
{

void MissionIcon::SetMission(const UserChapterStatus& status)
{
    const MissionGroupCd type = Vestra::Missions::ParseMissionGroupCd(status.master.mission.type);
    const bool isShown =
        status.master.mission.Visible() && (type == MissionGroupCd::Avatar || type == MissionGroupCd::Parameter);
    HideIcons(!isShown);
    // A hidden icon keeps its former toggle index, which does not show.
    if (!isShown)
        return;
    const auto& record = status.clearMission;
    // For a parameter mission the mere presence of a record means cleared. An avatar mission also
    // needs a normal or premium clear in that record.
    const bool isCleared =
        record && (type == MissionGroupCd::Parameter || record->IsClearNormal() || record->IsClearPremium());
    SetImageMissionState(type, status.isMissionActive, isCleared, status.isPremiumStoryAvailable);
}

void MissionIcon::SetImageMissionState(MissionGroupCd type, bool missionIsActive, bool clearMission, bool isPremium)
{
    using enum Status;
    // Being cleared outweighs being active. Both candidates are worked out and the type picks one
    // at the end: an active, uncleared avatar mission gives ActiveAvatar, index 4, and a cleared
    // one with isPremium gives ClearAvatarPremium, index 6.
    const Status parameter = clearMission ? ClearParameter : (missionIsActive ? ActiveParameter : InactiveParameter);
    const Status clearedAvatar = isPremium ? ClearAvatarPremium : ClearAvatarNormal;
    const Status avatar = clearMission ? clearedAvatar : (missionIsActive ? ActiveAvatar : InactiveAvatar);
    iconToggle->SetIndex(static_cast<int>(type == MissionGroupCd::Parameter ? parameter : avatar));
}

void ItemIcon::SetItem(ItemStatus status)
{
    switch (status)
    {
    case ItemStatus::LetterReadable:
    case ItemStatus::LetterReadableByPastReceived: currentStatus = Status::LetterActive; break;
    case ItemStatus::CardActive: currentStatus = Status::CardActive; break;
    case ItemStatus::CardLocked: currentStatus = Status::CardInactive; break;
    // Also taken for None, so a hidden icon does not count as unlocked.
    default: currentStatus = Status::LetterInactive;
    }
    SetActive(status != ItemStatus::None);
    itemIconToggle->SetIndex(static_cast<int>(currentStatus));
}

void PovStoryIcon::SetState(PovStatus status)
{
    switch (status)
    {
    case PovStatus::Locked: currentStatus = Status::Locked; break;
    case PovStatus::CanBuy: currentStatus = Status::CanBuy; break;
    case PovStatus::Readable:
    case PovStatus::ReadableByPastPurchasement: currentStatus = Status::Active; break;
    case PovStatus::CommuNotRecieved: currentStatus = Status::CommuNotRecieved; break;
    // None lands here as well, which keeps IsUnlocked false for a chapter without such a story.
    default: currentStatus = Status::Inactive;
    }
    SetActive(status != PovStatus::None);
    iconToggle->SetIndex(static_cast<int>(currentStatus));
}

void CompleteBonusIcon::SetBonus(const UserChapterStatus& status)
{
    // Matters only once the bonus has occurred. Before that the icon shows Ahead, whatever this
    // says.
    const Status earned = status.IsReceiveCompleteBonus() ? Status::Received : Status::Waiting;
    SetActive(status.IsVisibleCompleteBonus());
    iconToggle->SetIndex(static_cast<int>(status.IsOccurrenceCompleteBonus() ? earned : Status::Ahead));
}

}
