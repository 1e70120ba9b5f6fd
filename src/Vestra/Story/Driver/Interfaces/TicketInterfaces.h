/*
 * Plain data for one story ticket, kept as a tree: the ticket holds its scenes in a list, and a
 * scene holds its background, characters, answers and zoom steps. Nothing here has behaviour, and
 * links between scenes and tickets are string codes, not pointers. Numbers start at 0 and strings
 * empty, save the zoom coordinates, which start as NaN so that a reader can tell one left out from
 * a real 0.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <limits>
#include <string>
#include <vector>

// A story ticket as the story model reads it. The game's record derives from these.
namespace Vestra::Story::Driver
{

struct IBackground
{
    std::string img_hash;
    int effect = 0;
    std::string init_position;
    std::string base_color;
    std::string move_direction;
    float move_duration = 0;
    float scroll_y = 0;
};

struct ICharacter
{
    int position_type = 0;
    std::string chara_cd;
    int chara_effect = 0;
    int special_effect = 0;
    std::string main_chara_img;
    int main_chara_position = 0;
    std::string changed_face_img;
    int z_order = 0;
    std::string eye_state;
    int action = 0;
    int progress_num_letters = 0;
    std::string progress_face_cd;
    std::string progress_eye_state;
};

struct IAnswer
{
    int answer_no = 0;
    std::string answer_word;
    // A choice names its own next scene, apart from the `next_scene_cd` of the scene that offers
    // it.
    std::string next_scene_cd;
};

/// One step of a screen zoom.
struct IZoom
{
    // NaN is unequal to everything, itself included, so `x == NotGiven` is never true. Test with
    // `std::isnan`.
    static constexpr float NotGiven = std::numeric_limits<float>::quiet_NaN();

    float zoom_start_x = NotGiven;
    float zoom_start_y = NotGiven;
    float zoom_start_scale = NotGiven;
    float zoom_target_x = NotGiven;
    float zoom_target_y = NotGiven;
    float zoom_target_scale = NotGiven;
    // Starts at 0, unlike the coordinates, so a duration left out reads the same as one given as
    // 0.
    float zoom_duration = 0;
    int zoom_effect = 0;
};

/// One scene: a line of text with all that happens round it.
struct IScenes
{
    std::string scene_cd;
    std::string next_scene_cd;
    std::string se_sound_cd;
    int se_effect = 0;
    std::string story_text;
    std::string name_window_text;
    int textwindow_shake_flg = 0;
    float textwindow_shake_max_width = 0;
    float textwindow_shake_max_height = 0;
    float textwindow_shake_sec = 0;
    int chara_view_flg = 0;
    int selection_view_flg = 0;
    int flash_type = 0;
    int shake = 0;
    int cut_in_effect = 0;
    std::string cut_in_file;
    std::string anim_1_effect_cd;
    std::string frontispiece_title;
    std::string frontispiece_subtitle;
    std::string change_color;
    std::string filter;
    std::string weather;
    std::string particle;
    std::string post;
    int post_effect = 0;
    std::string view_mode;
    int view_mode_effect = 0;
    Nested<IBackground> background;
    std::vector<ICharacter> characters;
    std::vector<IAnswer> answers;
    std::vector<IZoom> zooms;
    float auto_play = 0;
    std::string bgm_cue;
    std::string bgm_sheet;
    int bgm_effect = 0;
    float bgm_delay = 0;
    std::string voice_cd;
    std::string voice_sheet;
};

struct IStoryTicketMst
{
    std::string story_cd;
    std::string story_chapter_cd;
    std::string ticket_cd;
    std::string next_ticket_cd;
    int mission_flg = 0;
    std::vector<IScenes> scenes;
};

}
