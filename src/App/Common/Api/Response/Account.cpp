/*
 * Makes the account-link and take-over answers readable as records, by describing their members to
 * Boost.Describe and then declaring readers for the top-level ones. A member missing from its list
 * still compiles but goes undescribed, so a new field needs an entry here as well.
 */
#include "App/Common/Api/Response/Account.h"

#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// The three provider logins list OauthLogin as their base and no members of their own, so `valid`
// and `uuid` are described once, on the base. These lines must stay in the types' own namespace,
// because Boost.Describe finds descriptions by argument-dependent lookup.
BOOST_DESCRIBE_STRUCT(OauthStatus, (), (email, status))
BOOST_DESCRIBE_STRUCT(OauthSNSCheck, (), (valid, uuid, suid, platform, name, email, disable_flg, update_at))
BOOST_DESCRIBE_STRUCT(OauthLogin, (), (valid, uuid))
BOOST_DESCRIBE_STRUCT(OauthFacebookLogin, (OauthLogin), ())
BOOST_DESCRIBE_STRUCT(OauthGoogleLogin, (OauthLogin), ())
BOOST_DESCRIBE_STRUCT(OauthAppleLogin, (OauthLogin), ())
BOOST_DESCRIBE_STRUCT(OauthAppleLogout, (), (uuid, logout))
BOOST_DESCRIBE_STRUCT(TakeOverConfirm, (), (flg, message, nickname))
BOOST_DESCRIBE_STRUCT(TakeOverExec, (), (flg, message))
BOOST_DESCRIBE_STRUCT(TakeOverReserve, (), (take_over_id, password_flg))
BOOST_DESCRIBE_STRUCT(TakeOverSave::Present, (), (present_item_cd))
BOOST_DESCRIBE_STRUCT(TakeOverSave::PanelMissionPanelClear, (), (panelmission_panel_cd))
BOOST_DESCRIBE_STRUCT(TakeOverSave, (), (flg, message, present_list, panelmission_panel_clear_list))

}

RECORD_READER(App::Common::Api::OauthStatus);
RECORD_READER(App::Common::Api::OauthSNSCheck);
RECORD_READER(App::Common::Api::OauthLogin);
RECORD_READER(App::Common::Api::OauthFacebookLogin);
RECORD_READER(App::Common::Api::OauthGoogleLogin);
RECORD_READER(App::Common::Api::OauthAppleLogin);
RECORD_READER(App::Common::Api::OauthAppleLogout);
RECORD_READER(App::Common::Api::TakeOverConfirm);
RECORD_READER(App::Common::Api::TakeOverExec);
RECORD_READER(App::Common::Api::TakeOverReserve);
// Present and PanelMissionPanelClear have no reader line of their own; they are described above as
// parts of TakeOverSave.
RECORD_READER(App::Common::Api::TakeOverSave);
