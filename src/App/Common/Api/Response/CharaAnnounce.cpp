/*
 * Picks a random voice for an announcement while avoiding a given one, and lists the
 * announcement's fields for its reader.
 */
#include "App/Common/Api/Response/CharaAnnounce.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

std::optional<std::string> CharaAnnounce::GetRandomVoice(const std::optional<std::string>& avoid) const
{
    // An absent avoid differs from each string, so then no voice is dropped. With voices a and b
    // and avoid a, only b is left; with a alone the list becomes empty and the next line picks
    // from the full one.
    const auto others = Filter(voice_cd_list, [&](const std::string& voice) { return voice != avoid; });
    // No pointer comes back when voice_cd_list itself is empty, which leads to nullopt.
    if (const std::string* voice = PickRandom(others.empty() ? voice_cd_list : others))
        return *voice;
    return std::nullopt;
}

BOOST_DESCRIBE_STRUCT(CharaAnnounce::Panel, (),
                      (announce_panel_cd, type, title, text, image_appeal_cd_1, image_appeal_cd_2, ticket_cd, chara_cd,
                       url, disp_type, new_flg, started_at, ended_at))
BOOST_DESCRIBE_STRUCT(CharaAnnounce, (),
                      (announce_cd, title, chara_cd, chara_image_cd, voice_cd_list, is_message_visible, image_advert_cd,
                       twitter_url, line_at_url, button_text, button_special_story_cd_list, button_story_started_at,
                       button_story_ended_at, button_story_outline_text, bgm_cd, panels))

}

RECORD_READER(App::Common::Api::CharaAnnounce);
