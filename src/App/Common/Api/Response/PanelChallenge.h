/*
 * Models panel challenges in two halves: the master data says what each panel shows, asks for and
 * gives, while PanelChallengeGet carries the player's progress. Panels in both halves have a
 * panelmission_panel_cd by which they can be matched. The remaining records report the outcome of
 * receiving a present and a short progress list of panels.
 */
#pragma once

#include "App/Common/Api/Response/ActionParameter.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Texture;
}

namespace App::Common::Api
{

struct PanelChallengeMst
{
    // The type field of a challenge holds one of these names as text, so renaming an entry breaks
    // the match with the data.
    enum class PanelChallengeType
    {
        nml,
        evt
    };

    // Matched by name as well, against the type field of PresentInfo.
    enum class PresentType
    {
        item,
        avatar,
        card,
        story
    };

    struct PresentInfo
    {
        std::string present_cd;
        std::string type; ///< The name of a `PresentType`.
        std::string item_cd;
        std::string card_cd;
        std::string avatar_item_cd;
        std::string special_story_cd;
    };

    using CompPresentInfo = PresentInfo;

    /// Where a panel's button leads.
    struct Scene
    {
        std::string scene_name;
        Nested<ActionParameter::Params> scene_params;
        std::string button_name;
    };

    struct Condition
    {
        int need_count = 0;
    };

    struct Panel
    {
        std::string panelmission_panel_cd;
        std::string name;
        std::string description;
        std::string image_filename;
        int order_no = 0;
        Nested<PresentInfo> present_info;
        Nested<Scene> action_runner_info;
        Nested<Condition> condition_info;

        // Null after the record is read. Copies of a panel share the same texture objects, since
        // the pointers are shared.
        std::shared_ptr<Texture> normalTexture; ///< The pictures are filled by the screen.
        std::shared_ptr<Texture> blinkTexture;
        std::shared_ptr<Texture> completeTexture;
    };

    struct PanelChallenge
    {
        std::string panelmission_cd;
        std::string type; ///< The name of a `PanelChallengeType`.
        std::string notice_text;
        int order_no = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
        Nested<CompPresentInfo> comp_present_info;
        std::vector<Panel> panels;

        std::shared_ptr<Texture> mainTexture; ///< Filled by the screen.
    };

    std::vector<PanelChallenge> panelmission_mst_list;
};

struct PanelChallengeGet
{
    struct Panel
    {
        std::string panelmission_panel_cd;
        // Only 1 counts as set in the tests below; 0 or 2 both read as false.
        std::int64_t clear_flg = 0;
        std::int64_t receive_flg = 0;
        int user_panel_condition_count = 0;

        bool IsClear() const { return clear_flg == 1; }
        bool IsReceive() const { return receive_flg == 1; }
    };

    std::int64_t all_comp_present_status = 0;
    std::vector<Panel> panels;

    bool IsAllCompPresent() const { return all_comp_present_status == 1; }
};

struct PanelChallengeReceivePresent
{
    enum class AllClearFlag
    {
        // The values follow from position, NotClear being 0 and AllClear 1, so the order matters
        // wherever they are handled as numbers.
        NotClear,
        AllClear
    };

    AllClearFlag all_clear_flg = AllClearFlag::NotClear;
};

struct PanelMissionInfo
{
    struct PanelInfo
    {
        std::string panel_text;
        // Counts are 64 bits wide here but int in Panel and Condition, so copying them over there
        // narrows the value.
        std::int64_t user_panel_condition_count = 0;
        std::int64_t need_count = 0;
    };

    std::vector<PanelInfo> panel_list;
};

}
