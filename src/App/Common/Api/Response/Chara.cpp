/*
 * Looks up characters in the master list and answers whether their story or the character itself
 * is open at a given time. The checks go through GetByCharaCd and treat an unknown code as not
 * open, so callers need no separate test. The field lists for the readers follow, including the
 * one for the base IChara.
 */
#include "App/Common/Api/Response/Chara.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

std::string CharaMst::VoiceInfo::SoundName() const
{
    return SoundPath(sheet, voice_cd);
}

std::vector<const Vestra::Common::IChara*> CharaMst::ICharaList() const
{
    // The pointers refer to the elements of chara_mst_list, so they dangle once that vector is
    // refilled or grows.
    std::vector<const Vestra::Common::IChara*> charas;
    for (const Chara& chara : chara_mst_list)
        charas.push_back(&chara);
    return charas;
}

const CharaMst::Chara* CharaMst::GetByCharaCd(std::string_view charaCd) const
{
    return FindBy(chara_mst_list, &Chara::chara_cd, charaCd);
}

bool CharaMst::IsStoryRelease(std::string_view charaCd, std::int64_t now) const
{
    const Chara* chara = GetByCharaCd(charaCd);
    // There is only a start and no end: with story_start 100, time 99 gives false, and 100 and
    // later give true.
    return chara && now >= chara->story_start;
}

bool CharaMst::IsCharaActive(std::string_view charaCd, std::int64_t now) const
{
    const Chara* chara = GetByCharaCd(charaCd);
    return chara && InWindow(now, chara->start, chara->end);
}

std::string CharaMst::GetPairCharaCd(std::string_view charaCd) const
{
    const Chara* chara = GetByCharaCd(charaCd);
    if (!chara)
        return "";
    // Variants share an original_chara_cd. If 1001 and 2001 both have the original 1001, asking
    // for 2001 gives 1001 and the reverse; the first test keeps a character from being its own
    // pair.
    const Chara* pair = FindIf(chara_mst_list, [&](const Chara& other) {
        return other.chara_cd != charaCd && other.original_chara_cd == chara->original_chara_cd;
    });
    return pair ? pair->chara_cd : "";
}

BOOST_DESCRIBE_STRUCT(CharaMst::VoiceInfo, (), (sheet, voice_cd, text))
BOOST_DESCRIBE_STRUCT(CharaMst::OutlineInfo, (), (text))
BOOST_DESCRIBE_STRUCT(CharaMst::PeepingInfo, (), (chara_cd, ticket_cd))
BOOST_DESCRIBE_STRUCT(CharaMst::SelectInfo, (), (voice_list, selected_voice, outline, peeping))
BOOST_DESCRIBE_STRUCT(CharaMst::Chara, (Vestra::Common::IChara),
                      (description, attribute, type, birthday, chara_chapter_no, sort_order, start, end, new_disp_flg,
                       voice_start, ad_token, select, voice_actor, chara_group_cd, love_p_max, original_chara_cd,
                       story_season))
BOOST_DESCRIBE_STRUCT(CharaMst, (), (chara_mst_list))
BOOST_DESCRIBE_STRUCT(CharaListSelected, (), (chara_cd_list))
BOOST_DESCRIBE_STRUCT(CharaSave, (), (present_item_cd, current_tutorial_id))

}

namespace Vestra::Common
{

// Stands in the namespace of IChara because Boost.Describe finds descriptions by the type's
// namespace. The Chara description names IChara as its base and lists only its own members, so
// chara_cd and story_start are described here.
BOOST_DESCRIBE_STRUCT(IChara, (), (chara_cd, chara_name, chara_fullname, size, story_start))

}

RECORD_READER(App::Common::Api::CharaMst);
RECORD_READER(App::Common::Api::CharaListSelected);
RECORD_READER(App::Common::Api::CharaSave);
