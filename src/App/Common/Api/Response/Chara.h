/*
 * Defines the character master list, its fixed code values and two small records about selecting
 * and saving characters. Chara extends IChara, which supplies chara_cd, the names and story_start,
 * so code that knows only the interface can use the list through ICharaList. Lookups by code
 * return null for an unknown character, while the time checks return false.
 */
#pragma once

#include "Engine/Data/Record.h"
#include "Vestra/Common/CharaInterfaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct CharaMst : Vestra::Common::ICharaMst
{
    // Text constants and not an enum, so they compare directly with a std::string such as
    // Chara::type. Comparing two of these pointers with == would compare addresses, not text.
    struct CharaType
    {
        static constexpr const char* Main = "main";
        static constexpr const char* Pet = "pet";
        static constexpr const char* Etc = "etc";
        static constexpr const char* Future = "future";
    };

    struct CharaChapterNumber
    {
        static constexpr int ChapterOne = 1;
        static constexpr int ChapterTwo = 2;
    };

    // The codes are digits held as text, matching the string type of chara_group_cd; they do not
    // compare with an int.
    struct GroupCode
    {
        static constexpr const char* Shogunate = "1";
        static constexpr const char* Rebels = "2";
        static constexpr const char* Court = "3";
    };

    struct StorySeasonNumber
    {
        static constexpr int Main = 1;
        static constexpr int Future = 2;
    };

    struct VoiceInfo
    {
        std::string sheet;
        std::string voice_cd;
        std::string text;

        std::string SoundName() const;
    };

    struct OutlineInfo
    {
        std::string text;
    };

    struct PeepingInfo
    {
        std::string chara_cd;
        std::string ticket_cd;
    };

    struct SelectInfo
    {
        std::vector<VoiceInfo> voice_list;
        // A separate voice record, not an index into voice_list, so changing one does not change
        // the other.
        Nested<VoiceInfo> selected_voice;
        Nested<OutlineInfo> outline;
        Nested<PeepingInfo> peeping;
    };

    struct Chara : Vestra::Common::IChara
    {
        std::string description;
        std::string attribute;
        std::string type;
        std::string birthday;
        std::int64_t chara_chapter_no = 0;
        std::int64_t sort_order = 0;
        // Bounds for the character itself, tested by IsCharaActive. The story has its own start in
        // the inherited story_start, so one can be open while the other is not.
        std::int64_t start = 0;
        std::int64_t end = 0;
        int new_disp_flg = 0;
        std::int64_t voice_start = 0;
        std::string ad_token;
        Nested<SelectInfo> select;
        std::string voice_actor;
        std::string chara_group_cd;
        int love_p_max = 0;
        std::string original_chara_cd;
        int story_season = 0;

        bool NewDispFlg() const { return new_disp_flg == 1; }
    };

    static constexpr const char* CommonCharaCd = "1001";
    static constexpr const char* Separator = "/";

    std::vector<Chara> chara_mst_list;

    std::vector<const Vestra::Common::IChara*> ICharaList() const override;
    // Null for an unknown code. The pointer refers into chara_mst_list and must not outlive it or
    // be kept across a reload.
    const Chara* GetByCharaCd(std::string_view charaCd) const [[clang::lifetimebound]];
    bool IsStoryRelease(std::string_view charaCd, std::int64_t now) const;
    bool IsCharaActive(std::string_view charaCd, std::int64_t now) const;
    /// Another variant of the same original character; empty when there is none.
    std::string GetPairCharaCd(std::string_view charaCd) const;
};

struct CharaListSelected
{
    std::vector<std::string> chara_cd_list;
};

struct CharaSave
{
    std::string present_item_cd;
    int current_tutorial_id = 0;
};

}
