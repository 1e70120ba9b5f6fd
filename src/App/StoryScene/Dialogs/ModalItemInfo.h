#pragma once

#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Voice/HardCodeVoiceKind.h"
#include "App/StoryScene/Chapters/UserChapterStatus.h"
#include "Engine/Render/Texture.h"

namespace App::StoryScene
{

/// A letter or card that the chapter announces, and how near the player is to it.
struct ModalItemInfo
{
    int progression = 0;
    int lovePointA = 0;
    int lovePointB = 0;
    int requiredLovePoint = 0;
    std::optional<Api::VoiceMst::Voice> voice;
    bool isGaugeVisible = true;
    TexturePtr thumbnail;
};

/// Reads a chapter's announcements for the read dialog. It borrows the records: make one where it is needed.
struct ItemAnnouncements
{
    bool IsLetterOccured() const;
    bool IsCardOccured() const;
    std::optional<ModalItemInfo> GetLetterInfo() const;
    std::optional<ModalItemInfo> GetCardInfo() const;

    const UserChapterStatus& status;
    const Api::UserStoryList& userStoryList;
    const Api::MissionMst& missionMst;
    TexturePtr faceImage;
    /// Finds the partner's line and makes its cue sheet ready.
    std::function<std::optional<Api::VoiceMst::Voice>(HardCodeVoiceKind, const std::string& charaCd)> findVoice;
};

}
