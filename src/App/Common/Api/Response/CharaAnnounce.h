/*
 * Defines a character announcement: its texts, voices, story button and the panels shown with it.
 * Times are plain integers and flags are integers read through bool methods. GetRandomVoice takes
 * the voice to avoid from the caller, since the record does not remember what it returned before.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct CharaAnnounce
{
    struct Panel
    {
        // Text values for comparison with the type member below, which stays a plain string and
        // can therefore hold other values too.
        struct Type
        {
            static constexpr const char* Normal = "normal";
            static constexpr const char* CharaDetail = "chara_detail";
        };

        enum class Disp
        {
            CommingSoon,
            Open,
            Ended
        };

        std::string announce_panel_cd;
        std::string type;
        std::string title;
        std::string text;
        std::string image_appeal_cd_1;
        std::string image_appeal_cd_2;
        std::string ticket_cd;
        std::string chara_cd;
        std::string url;
        // A panel that was never filled counts as coming soon, not as open.
        Disp disp_type = Disp::CommingSoon;
        int new_flg = 0;
        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;

        bool NewFlg() const { return new_flg == 1; }
        // Writes only 0 or 1, because NewFlg accepts nothing but 1 as true.
        void SetNewFlg(bool value) { new_flg = value ? 1 : 0; }
    };

    std::string announce_cd;
    std::string title;
    std::string chara_cd;
    std::string chara_image_cd;
    std::vector<std::string> voice_cd_list;
    int is_message_visible = 0;
    std::string image_advert_cd;
    std::string twitter_url;
    std::string line_at_url;
    std::string button_text;
    std::vector<std::string> button_special_story_cd_list;
    std::int64_t button_story_started_at = 0;
    std::int64_t button_story_ended_at = 0;
    std::string button_story_outline_text;
    std::string bgm_cd;
    std::vector<Panel> panels;

    bool IsMessageVisible() const { return is_message_visible == 1; }
    /// Repeats `avoid` only when there is no other voice.
    std::optional<std::string> GetRandomVoice(const std::optional<std::string>& avoid = {}) const;
};

}
