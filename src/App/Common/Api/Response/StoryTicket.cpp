/*
 * Describes the fields of a story ticket, from the ticket down to its scenes and their
 * backgrounds, characters, answers and zooms, so that it can be read as a record. The types belong
 * to the story driver's namespace, while StoryTicketMst only derives from the driver's ticket and
 * adds no fields.
 */
#include "App/Common/Api/Response/StoryTicket.h"

#include "Engine/Data/RecordFields.h"

namespace Vestra::Story::Driver
{

// Boost.Describe finds a description through the type's own namespace, so these lines must stay in
// the driver's namespace and cannot move next to StoryTicketMst.
BOOST_DESCRIBE_STRUCT(IBackground, (),
                      (img_hash, effect, init_position, base_color, move_direction, move_duration, scroll_y))
BOOST_DESCRIBE_STRUCT(ICharacter, (),
                      (position_type, chara_cd, chara_effect, special_effect, main_chara_img, main_chara_position,
                       changed_face_img, z_order, eye_state, action, progress_num_letters, progress_face_cd,
                       progress_eye_state))
BOOST_DESCRIBE_STRUCT(IAnswer, (), (answer_no, answer_word, next_scene_cd))
BOOST_DESCRIBE_STRUCT(IZoom, (),
                      (zoom_start_x, zoom_start_y, zoom_start_scale, zoom_target_x, zoom_target_y, zoom_target_scale,
                       zoom_duration, zoom_effect))
BOOST_DESCRIBE_STRUCT(IScenes, (),
                      (scene_cd, next_scene_cd, se_sound_cd, se_effect, story_text, name_window_text,
                       textwindow_shake_flg, textwindow_shake_max_width, textwindow_shake_max_height,
                       textwindow_shake_sec, chara_view_flg, selection_view_flg, flash_type, shake, cut_in_effect,
                       cut_in_file, anim_1_effect_cd, frontispiece_title, frontispiece_subtitle, change_color, filter,
                       weather, particle, post, post_effect, view_mode, view_mode_effect, background, characters,
                       answers, zooms, auto_play, bgm_cue, bgm_sheet, bgm_effect, bgm_delay, voice_cd, voice_sheet))
BOOST_DESCRIBE_STRUCT(IStoryTicketMst, (), (story_cd, story_chapter_cd, ticket_cd, next_ticket_cd, mission_flg, scenes))

}

namespace App::Common::Api
{

// The member list is empty because every field is inherited. Naming the base is what makes those
// fields reachable through StoryTicketMst.
BOOST_DESCRIBE_STRUCT(StoryTicketMst, (Vestra::Story::Driver::IStoryTicketMst), ())

}

RECORD_READER(App::Common::Api::StoryTicketMst);
