/*
 * Turns a master record and the player's story status into the flat model that the partner views
 * read. Make fixes the release flag first and derives progress from it, so an unreleased character
 * carries none. Pictures, card and pair are not filled here and keep their defaults.
 */
#include "App/ChangePartner/Chara.h"

namespace App::ChangePartner::Models
{

Chara Chara::Make(const Api::CharaMst::Chara& master, const Api::StoryStatus::CharaInfo& status, std::int64_t now)
{
    Chara chara;
    chara.IsStoryRelease = now >= master.story_start;
    chara.CharaCode = master.chara_cd;
    chara.CharaName = master.chara_name;
    chara.CharaFullname = master.chara_fullname;
    chara.Description = master.description;
    chara.Attribute = master.attribute;
    chara.CharaChapterNo = master.chara_chapter_no;
    chara.StoryOutline = master.select.outline.text;
    chara.AdToken = master.ad_token;
    chara.ClearAFlg = status.ClearAFlg();
    chara.MaxAFlg = status.ClearAMaxFlg();
    chara.ClearBFlg = status.ClearBFlg();
    chara.MaxBFlg = status.ClearBMaxFlg();
    chara.ClearAllFlg = chara.ClearAFlg && chara.ClearBFlg;
    chara.MaxAllFlg = chara.MaxAFlg && chara.MaxBFlg;
    chara.SelectFlg = status.SelectFlg();
    // Reads 0 before release, so hasInterruptionData is false however far the status says the
    // player got.
    chara.CurrentChapterNo = chara.IsStoryRelease ? status.current.chapter_no : 0;
    chara.IsClear = chara.IsStoryRelease && status.current.ClearFlg();
    chara.IsMain = master.type == Api::CharaMst::CharaType::Main;
    chara.VoiceList = master.select.voice_list;
    chara.SelectedVoice = master.select.selected_voice;
    chara.PeepingInfo = master.select.peeping;
    // The start of -1 stands for none; without the first test, any later time would count as past
    // it.
    chara.IsStoryAddVoice = master.voice_start != -1 && now >= master.voice_start;
    chara.StorySeason = master.story_season;
    return chara;
}

std::optional<Chara::VoiceInfo> Chara::getVoiceInfo(int index) const
{
    if (index < 0 || index >= std::ssize(VoiceList))
        return std::nullopt;
    return VoiceList[static_cast<std::size_t>(index)];
}

}
