#pragma once

#include "App/Common/Api/Response/UserStatus.h"
#include "App/StoryScene/Chapters/UserChapterStatus.h"

// One status a chapter, in the master's order. `userStatus` and `charaInfo` may be null.
namespace App::StoryScene
{

using Chapters = std::vector<Chapter>;
using ChapterStatuses = std::vector<UserChapterStatus>;

/// The partner's story as it is being read.
namespace MainChapterStatus
{
/// Once a route is chosen, the other one is left out.
Chapters FilterChapters(const Chapters& chapters, std::string_view currentRoute, bool listAll);
ChapterStatuses CreateList(const Chapters& chapters, ChapterContext context, bool listAll,
                           const Api::UserStatus* userStatus);
}

/// A character's whole story, over all the player's readings of it.
namespace CollectionChapterStatus
{
ChapterStatuses CreateList(const Chapters& chapters, ChapterContext context,
                           const Api::StoryStatus::CharaInfo* charaInfo, const Api::UserStatus* userStatus);
}

namespace CreateUserChapterStatusListService
{
ChapterStatuses CreateList(const Chapters& chapters, ChapterContext context,
                           const Api::StoryStatus::CharaInfo* charaInfo = nullptr,
                           const Api::UserStatus* userStatus = nullptr);
}

}
