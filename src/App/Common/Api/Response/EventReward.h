#pragma once

#include "Engine/Data/Record.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

/// One reward of an event bonus. Only the codes of its own kind are filled.
struct EventReward
{
    enum class ItemType
    {
        None,
        Item,
        Card,
        Avatar,
        Letter = 11,
        SpecialStory,
        Still,
        Title
    };

    std::string type;
    int order_no = 0;
    std::string present_cd;
    std::string item_cd;
    std::string card_cd;
    std::string avatar_item_cd;
    std::string letter_cd;
    std::string special_story_cd;
    std::string still_cd;
    std::string title_cd;

    ItemType itemType = ItemType::None; ///< Set by the lists that hold the reward.

    ItemType Type() const { return itemType; }
    /// The code of a present's item, card or avatar item; empty for the other kinds.
    std::string GetTargetCdForItemType() const;
    /// The display order of the kinds; an unknown kind comes last.
    int Priority() const;
};

/// What a bonus of any kind of event gives.
struct EventRewardLists
{
    std::vector<EventReward> present_list;
    std::vector<EventReward> letter_list;
    std::vector<EventReward> special_story_list;
    std::vector<EventReward> still_list;
    std::vector<EventReward> title_list;

    std::vector<EventReward> AllItemList() const;
    void OnAfterDeserialize();
};

/// The music of one of an event's scenes.
struct EventBgm
{
    struct SceneCd
    {
        static constexpr const char* Entry = "Entry";
        static constexpr const char* Mypage = "Mypage";
        static constexpr const char* ChangePartner = "ChangePartner";
        static constexpr const char* Ranking = "Ranking";
        static constexpr const char* BonusList = "BonusList";
        static constexpr const char* EpilogueShop = "EpilogueShop";
        static constexpr const char* Mission = "Mission";
        static constexpr const char* StoryComplete = "StoryComplete";
        static constexpr const char* StoryList = "StoryList";
        static constexpr const char* MinigameTop = "MinigameTop";
        static constexpr const char* MinigamePlay = "MinigamePlay";
        static constexpr const char* MinigamePlaySpTime = "MinigamePlaySpTime";
        static constexpr const char* MinigameResult = "MinigameResult";
        static constexpr const char* ItemHistory = "ItemHistory";
    };

    std::string scene;
    std::string sound_cd;
    std::string sheet;
    int restart_flg = 0;

    bool RestartFlg() const { return restart_flg == 1; }
    std::string SoundName() const;
};

}
