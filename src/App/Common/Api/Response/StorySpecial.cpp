/*
 * Finds special stories by code, whether they stand at the top or below another story, and marks
 * the player's entries as read. After reading, OnAfterDeserialize turns each story's raw
 * sub-stories into full SpecialStory objects. The lookups search only that converted list, so they
 * cannot find a sub-story before the conversion has run.
 */
#include "App/Common/Api/Response/StorySpecial.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

// The field is passed as a member pointer so that one search serves both codes. A pointer to a
// member of the base also works on the derived SpecialStory.
const StorySpecialMst::SpecialStory* FindStory(const std::vector<StorySpecialMst::SpecialStory>& stories,
                                               std::string StorySpecialMst::BaseSpecialStory::* field,
                                               std::string_view code)
{
    if (const auto* story = FindBy(stories, field, code))
        return story;
    // Starts only after every top-level story has failed to match. If the first parent's sub-story
    // and the second top-level story share a code, the top-level one is returned. One level down
    // is enough, as converted sub-stories have no children of their own.
    for (const auto& parent : stories)
        if (const auto* story = FindBy(parent.special_story_list2, field, code))
            return story;
    return nullptr;
}

}

std::string StorySpecialMst::VoiceInfo::SoundName() const
{
    return SoundPath(sheet, voice_cd);
}

void StorySpecialMst::SpecialStory::OnAfterDeserialize()
{
    // Exchanging the list for an empty one leaves nothing to convert again, so a second call adds
    // no duplicates. The order of the sub-stories is kept.
    for (BaseSpecialStory& story : std::exchange(special_story_list, {}))
        special_story_list2.push_back({std::move(story)});
}

const StorySpecialMst::SpecialStory* StorySpecialMst::GetBySpecialStoryCd(std::string_view specialStoryCd) const
{
    return FindStory(story_special_list, &BaseSpecialStory::special_story_cd, specialStoryCd);
}

const StorySpecialMst::SpecialStory* StorySpecialMst::GetByTicketCd(std::string_view ticketCd) const
{
    return FindStory(story_special_list, &BaseSpecialStory::ticket_cd, ticketCd);
}

bool StorySpecialMst::IsRelease(std::string_view specialStoryCd, std::int64_t now) const
{
    const SpecialStory* story = GetBySpecialStoryCd(specialStoryCd);
    // An unknown code is not released. A sub-story is judged by its own start and end, not by its
    // parent's, and now must be in the same unit as those fields.
    return story && InWindow(now, story->started_at, story->ended_at);
}

void StoryListSpecial::SetReadFlg(std::string_view specialStoryCd, int readFlg)
{
    if (SpecialInfo* story = FindBy(story_list, &SpecialInfo::special_story_cd, specialStoryCd))
        story->SetReadFlg(readFlg);
}

// special_story_list2 is left out of the SpecialStory description, since it is filled by
// OnAfterDeserialize rather than read. The common fields come in through the base named in the
// second argument.
BOOST_DESCRIBE_STRUCT(StorySpecialMst::Present, (), (present_cd))
BOOST_DESCRIBE_STRUCT(StorySpecialMst::VoiceInfo, (), (visible, sheet, voice_cd, voice_text))
BOOST_DESCRIBE_STRUCT(StorySpecialMst::BaseSpecialStory, (),
                      (special_story_cd, chapter_cd, route, ticket_cd, chara_cd, present_list, type, title, order_no,
                       get_situation, how_to_get, voice, time_type, location_cd, location_name, started_at, ended_at))
BOOST_DESCRIBE_STRUCT(StorySpecialMst::SpecialStory, (StorySpecialMst::BaseSpecialStory), (special_story_list))
BOOST_DESCRIBE_STRUCT(StorySpecialMst, (), (story_special_list))
BOOST_DESCRIBE_STRUCT(StoryListSpecial::SpecialInfo, (),
                      (parent_special_story_cd, special_story_cd, read_flg, story_type, opened_at))
BOOST_DESCRIBE_STRUCT(StoryListSpecial, (), (story_list))

}

RECORD_READER(App::Common::Api::StorySpecialMst);
RECORD_READER(App::Common::Api::StoryListSpecial);
