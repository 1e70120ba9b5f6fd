/*
 * Declares the four icon components that a chapter cell fills from its UserChapterStatus. One
 * setter call per icon decides both its look and whether it is visible. ItemIcon and PovStoryIcon
 * also answer whether their content is unlocked, and the cell uses that to keep them out of its
 * greyed part.
 */
#pragma once

#include "App/CommonUI/Widgets/Switches.h"
#include "App/StoryScene/Chapters/UserChapterStatus.h"

// The small icons of a chapter cell. Each shows one look of its toggle, in the order of its `Status`.
namespace App::StoryScene
{

class MissionIcon : public Component
{
public:
    // The first three looks belong to parameter missions and the other four to avatar missions.
    enum class Status
    {
        InactiveParameter,
        ActiveParameter,
        ClearParameter,
        InactiveAvatar,
        ActiveAvatar,
        ClearAvatarNormal,
        ClearAvatarPremium
    };

    void SetMission(const UserChapterStatus& status);
    void SetImageMissionState(MissionGroupCd type, bool missionIsActive, bool clearMission, bool isPremium);
    void HideIcons(bool isHide) { SetActive(!isHide); }

    Ref<SwitchToggle> iconToggle;
};

/// The chapter's letter or card.
class ItemIcon : public Component
{
public:
    enum class Status
    {
        LetterInactive,
        LetterActive,
        CardInactive,
        CardActive
    };

    void SetItem(ItemStatus status);
    // False until SetItem has run, because the icon starts as LetterInactive.
    bool IsUnlocked() const { return currentStatus == Status::LetterActive || currentStatus == Status::CardActive; }

    Ref<SwitchToggle> itemIconToggle;

private:
    Status currentStatus = Status::LetterInactive;
};

class PovStoryIcon : public Component
{
public:
    enum class Status
    {
        Inactive,
        Locked,
        CanBuy,
        Active,
        CommuNotRecieved
    };

    void SetState(PovStatus status);
    // A story that can be bought counts as unlocked, while CommuNotRecieved and Locked do not.
    bool IsUnlocked() const { return currentStatus == Status::CanBuy || currentStatus == Status::Active; }

    Ref<SwitchToggle> iconToggle;

private:
    Status currentStatus = Status::Inactive;
};

class CompleteBonusIcon : public Component
{
public:
    // Ahead means the bonus has not occurred yet, Waiting that it has but was not received.
    enum class Status
    {
        Ahead,
        Waiting,
        Received
    };

    void SetBonus(const UserChapterStatus& status);

    Ref<SwitchToggle> iconToggle;
};

}
