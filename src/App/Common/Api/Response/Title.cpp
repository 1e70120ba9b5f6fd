/*
 * Looks up titles by code in three separate lists, the master, the player's holdings and a short
 * name list, and describes their fields for the reader. The searches return null or false for an
 * unknown code.
 */
#include "App/Common/Api/Response/Title.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

bool TitleMst::Title::IsContainsCharaCd(std::string_view charaCd) const
{
    // An empty character list matches nobody; it does not stand for every character.
    return FindBy(chara_list, &Chara::chara_cd, charaCd) != nullptr;
}

const TitleMst::Title* TitleMst::GetByTitleCd(std::string_view titleCd) const
{
    return FindBy(title_mst_list, &Title::title_cd, titleCd);
}

bool TitleMst::IsEnableByTitleCd(std::string_view titleCd, std::int64_t now) const
{
    const Title* title = GetByTitleCd(titleCd);
    // A start of 0 means no start limit. With started_at = 100, a now of 99 is too early and 100
    // is enabled. An unknown code is never enabled.
    return title && (title->started_at == 0 || now >= title->started_at);
}

const TitleHolder::Title* TitleHolder::GetByTitleCd(std::string_view titleCd) const
{
    return FindBy(title_list, &Title::title_cd, titleCd);
}

bool TitleHolder::IsExistByTitleCd(std::string_view titleCd) const
{
    // Being in the list is enough; whether the title has been read makes no difference.
    return FindBy(title_list, &Title::title_cd, titleCd) != nullptr;
}

const TitleInfo::Title* TitleInfo::GetByTitleCd(std::string_view titleCd) const
{
    return FindBy(title_list, &Title::title_cd, titleCd);
}

bool TitleInfo::IsExistByTitleCd(std::string_view titleCd) const
{
    return FindBy(title_list, &Title::title_cd, titleCd) != nullptr;
}

BOOST_DESCRIBE_STRUCT(TitleMst::Title::Chara, (), (chara_cd))
BOOST_DESCRIBE_STRUCT(TitleMst::Title, (),
                      (title_cd, title_name, description, chara_list, get_situation, image_filename, present_item_cd,
                       started_at, ended_at, limited_flg, order_no))
BOOST_DESCRIBE_STRUCT(TitleMst, (), (title_mst_list))
BOOST_DESCRIBE_STRUCT(TitleHolder::Title, (), (title_cd, read_flg, opened_at))
BOOST_DESCRIBE_STRUCT(TitleHolder, (), (all_title_count, have_title_count, title_list))
BOOST_DESCRIBE_STRUCT(TitleInfo::Title, (), (title_cd, title_name))
BOOST_DESCRIBE_STRUCT(TitleInfo, (), (title_list))

}

RECORD_READER(App::Common::Api::TitleMst);
RECORD_READER(App::Common::Api::TitleHolder);
RECORD_READER(App::Common::Api::TitleInfo);
