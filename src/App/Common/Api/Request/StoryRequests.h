#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct StoryRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* CharaCd = "chara_cd";
    };

    Routine Request(const std::string& charaCd, Callbacks callbacks = {});
};

struct StoryListRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* CharaCd = "chara_cd";
        static constexpr const char* Type = "type";
        static constexpr const char* RereadChapterCd = "reread_chapter_cd";
    };

    struct Value
    {
        static constexpr const char* Collection = "collection";
    };

    /// The collection names the character; otherwise a chapter to read again may be named. Never null, so the
    /// story list always reaches the server.
    static JsonObject GetUserStoryListParameter(bool isCollectionMode, const std::string& charaCd,
                                                const std::string& chapterCd);

    Routine Request(const std::string& charaCd, const std::string& originalCharaCd, bool isCollectionMode,
                    Callbacks callbacks = {});
    Routine RequestByChapterCd(const std::string& charaCd, bool isCollectionMode, const std::string& chapterCd,
                               Callbacks callbacks = {});
};

struct UserStoryListRequest : AbstractApiRequestBase
{
    using Key = StoryListRequest::Key;
    using Value = StoryListRequest::Value;

    static JsonObject GetUserStoryListParameter(bool isCollectionMode, const std::string& charaCd);

    Routine Request(const std::string& charaCd, bool isCollectionMode, Callbacks callbacks = {});
};

/// The masters that name a chapter's completion bonus.
struct StoryBonusMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

/// The wire keys of paying for a story.
struct StoryPaymentKey
{
    static constexpr const char* TicketCd = "ticket_cd";
    static constexpr const char* PayType = "pay_type";
};

struct StoryValidateRequest : AbstractApiRequestBase
{
    using Key = StoryPaymentKey;

    Routine RequestValidateMain(const std::string& ticketCode, bool useGem, Callbacks callbacks = {});
    Routine RequestValidateSpecial(const std::string& ticketCode, Callbacks callbacks = {});
};

struct StoryAnswerSceneRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* SceneCd = "scene_cd";
        static constexpr const char* Selection = "selection";
    };

    Routine Request(const std::string& sceneCd, int selection, Callbacks callbacks = {});
};

struct StoryUnlockSpecialRequest : AbstractApiRequestBase
{
    using Key = StoryPaymentKey;

    Routine Request(const std::string& ticketCode, bool useGem, Callbacks callbacks = {});
};

struct StoryReadSpecialRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& ticketCd, Callbacks callbacks = {});
};

struct StoryCompleteTicketRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* TicketCd = "ticket_cd";
    };

    Routine Request(const std::string& ticketCd, bool isTutorial, Callbacks callbacks = {});
};

struct StoryCompleteTicketHistoryRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* ChapterCd = "chapter_cd";
        static constexpr const char* TicketNo = "ticket_no";
    };

    Routine Request(const std::string& chapterCd, int ticketNo, Callbacks callbacks = {});
};

/// `collectionMode` names the kind of story list; it is empty for the player's current story.
struct StoryProgressRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* CharaCd = "chara_cd";
        static constexpr const char* Type = "type";
    };

    Routine Request(const std::string& charaCd, const std::string& collectionMode, Callbacks callbacks = {});
};

struct StoryCompleteMissionRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* MissionCd = "mission_cd";
        static constexpr const char* SelectAvatar = "select_avatar";
        static constexpr const char* SelectRoute = "select_route";
        static constexpr const char* SelectEpilogue = "select_epilog";
    };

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
