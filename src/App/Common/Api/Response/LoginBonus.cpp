/*
 * Works out which daily sheet is current and lists the fields of the login bonus records for their
 * readers. Most of these records are pure data; the sheet calculation is the one piece of logic.
 */
#include "App/Common/Api/Response/LoginBonus.h"

#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

int SubscriptionStatus::GetCurrentSheetNo() const
{
    // Guards the division below, which would otherwise divide by zero panels.
    if (daily.sheet.empty() || daily.sheet.front().panels.empty())
        return 1;
    // The first sheet's panel count stands for all sheets, so the result is right just when they
    // are equally long.
    const auto panels = std::ssize(daily.sheet.front().panels);
    // Rounds up: with 7 panels, 7 bonuses give sheet 1 and 8 give sheet 2. A count of 0 would
    // round to 0, hence the separate case.
    const auto number = daily.bonus_count == 0 ? 1 : (daily.bonus_count + panels - 1) / panels;
    // With 3 sheets of 7 panels, the 22nd bonus gives 4, which is past the end, so loop_sheet_no
    // is returned.
    return number > std::ssize(daily.sheet) ? daily.loop_sheet_no : static_cast<int>(number);
}

BOOST_DESCRIBE_STRUCT(TotalLoginBonus::Bonus, (), (present_item_cd, login_count))
BOOST_DESCRIBE_STRUCT(TotalLoginBonus, (), (bonus_list))
BOOST_DESCRIBE_STRUCT(BirthdayBonus::Bonus, (), (present_item_cd))
BOOST_DESCRIBE_STRUCT(BirthdayBonus, (), (bonus_list))
BOOST_DESCRIBE_STRUCT(LoginStampGet::LoginStamp::PanelsInfo, (),
                      (no, present_item_cd, chara_cd, chara_file_name, sheet, voice_cd, item_type, still_cd, letter_cd,
                       special_story_cd))
BOOST_DESCRIBE_STRUCT(LoginStampGet::LoginStamp, (), (cd, login_count, is_enable_login, loop_flg, type, panels))
BOOST_DESCRIBE_STRUCT(LoginStampGet, (), (loginstamp_mst_list))
BOOST_DESCRIBE_STRUCT(MonthlySpecialDailyCheck, (),
                      (promote_package_cd, present_get, remaining_date, msg, updated_at, expired_flg))
BOOST_DESCRIBE_STRUCT(SubscriptionStatus::Daily::Sheet::Panel, (), (no, present_item_cd))
BOOST_DESCRIBE_STRUCT(SubscriptionStatus::Daily::Sheet, (), (sheet_no, panels))
BOOST_DESCRIBE_STRUCT(SubscriptionStatus::Daily::PresentHistory, (),
                      (present_item_cd, user_present_id, add_present_time, get_present_time, accept_limit))
BOOST_DESCRIBE_STRUCT(SubscriptionStatus::Daily, (), (cd, bonus_count, loop_sheet_no, sheet, present_history_list))
BOOST_DESCRIBE_STRUCT(SubscriptionStatus, (), (daily, subscription))

}

RECORD_READER(App::Common::Api::TotalLoginBonus);
RECORD_READER(App::Common::Api::BirthdayBonus);
RECORD_READER(App::Common::Api::LoginStampGet);
RECORD_READER(App::Common::Api::MonthlySpecialDailyCheck);
RECORD_READER(App::Common::Api::SubscriptionStatus);
