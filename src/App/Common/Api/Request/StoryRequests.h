#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct StoryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, Callbacks callbacks = {});
};

struct StoryListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, const std::string& originalCharaCd, bool isCollectionMode,
                    Callbacks callbacks = {});
    Routine RequestByChapterCd(const std::string& charaCd, bool isCollectionMode, const std::string& chapterCd,
                               Callbacks callbacks = {});
};

struct UserStoryListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, bool isCollectionMode, Callbacks callbacks = {});
};

/// The masters that name a chapter's completion bonus.
struct StoryBonusMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct StoryValidateRequest : AbstractApiRequestBase
{
    Routine RequestValidateMain(const std::string& ticketCode, bool useGem, Callbacks callbacks = {});
    Routine RequestValidateSpecial(const std::string& ticketCode, Callbacks callbacks = {});
};

struct StoryAnswerSceneRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& sceneCd, int selection, Callbacks callbacks = {});
};

struct StoryUnlockSpecialRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& ticketCode, bool useGem, Callbacks callbacks = {});
};

struct StoryReadSpecialRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& ticketCd, Callbacks callbacks = {});
};

struct StoryCompleteTicketRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& ticketCd, bool isTutorial, Callbacks callbacks = {});
};

struct StoryCompleteTicketHistoryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& chapterCd, int ticketNo, Callbacks callbacks = {});
};

/// `collectionMode` names the kind of story list; it is empty for the player's current story.
struct StoryProgressRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, const std::string& collectionMode, Callbacks callbacks = {});
};

struct StoryCompleteMissionRequest : AbstractApiRequestBase
{
    /// For a mission that the ticket just read has completed.
    Routine Request(const std::string& missionCd, Callbacks callbacks = {});
    Routine RequestParameterMission(const std::string& missionCd, Callbacks callbacks = {});
    /// `selectAvatar` is 1 for the premium choice.
    Routine RequestAvatarMission(const std::string& missionCd, int selectAvatar, Callbacks callbacks = {});
    /// `selectRoute` is 0 for route A and 1 for the other.
    Routine RequestRouteSelectMission(const std::string& missionCd, int selectRoute, Callbacks callbacks = {});
    Routine RequestCompleteBonusMission(const std::string& missionCd, Callbacks callbacks = {});
    /// `selectEpilogue` is 1 to take the epilogue and 0 to give it up.
    Routine RequestEpilogueSelectMission(const std::string& missionCd, int selectEpilogue, Callbacks callbacks = {});
};

}
