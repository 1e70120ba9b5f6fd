/*
 * Names the fields of the panel challenge records so that the readers below can fill them. The
 * inner types are described before the records that contain them, and just the four outer records
 * get a reader of their own.
 */
#include "App/Common/Api/Response/PanelChallenge.h"

#include "App/Common/Api/Response/ActionParameterFields.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// The names must match the struct's members exactly, or the code won't compile. One list serves
// CompPresentInfo too, as that is an alias of this type. The textures of Panel and PanelChallenge
// are left out of their lists, so reading a record doesn't fill them.
BOOST_DESCRIBE_STRUCT(PanelChallengeMst::PresentInfo, (),
                      (present_cd, type, item_cd, card_cd, avatar_item_cd, special_story_cd))
BOOST_DESCRIBE_STRUCT(PanelChallengeMst::Scene, (), (scene_name, scene_params, button_name))
BOOST_DESCRIBE_STRUCT(PanelChallengeMst::Condition, (), (need_count))
BOOST_DESCRIBE_STRUCT(PanelChallengeMst::Panel, (),
                      (panelmission_panel_cd, name, description, image_filename, order_no, present_info,
                       action_runner_info, condition_info))
BOOST_DESCRIBE_STRUCT(PanelChallengeMst::PanelChallenge, (),
                      (panelmission_cd, type, notice_text, order_no, start, end, comp_present_info, panels))
BOOST_DESCRIBE_STRUCT(PanelChallengeMst, (), (panelmission_mst_list))
BOOST_DESCRIBE_STRUCT(PanelChallengeGet::Panel, (),
                      (panelmission_panel_cd, clear_flg, receive_flg, user_panel_condition_count))
BOOST_DESCRIBE_STRUCT(PanelChallengeGet, (), (all_comp_present_status, panels))
BOOST_DESCRIBE_STRUCT(PanelChallengeReceivePresent, (), (all_clear_flg))
BOOST_DESCRIBE_STRUCT(PanelMissionInfo::PanelInfo, (), (panel_text, user_panel_condition_count, need_count))
BOOST_DESCRIBE_STRUCT(PanelMissionInfo, (), (panel_list))

}

RECORD_READER(App::Common::Api::PanelChallengeMst);
RECORD_READER(App::Common::Api::PanelChallengeGet);
RECORD_READER(App::Common::Api::PanelChallengeReceivePresent);
RECORD_READER(App::Common::Api::PanelMissionInfo);
