#pragma once

#include <boost/describe/enum.hpp>

namespace App::Common::Voice
{

// The table file is keyed by these names.
BOOST_DEFINE_ENUM_CLASS(HardCodeVoiceKind, Title_Call, Avatar_MyAvatar_OutfitChanged,
                        Avatar_PartnerAvatar_OutfitChanged, Avatar_PartnerAvatar_Changed,
                        Avatar_RoomAvatar_OutfitChanged, Mission_Parameter_GrantAvatar, Mission_Avatar_PremiumClear,
                        Message_Will_Be_Granted, Message_Will_Not_Be_Granted, Card_Will_Be_Granted,
                        Card_Will_Not_Be_Granted, Pov_ReadComplete_Present, Story_Next, Story_RouteClearA,
                        Story_RouteClearB, Story_BothRouteClear, LovePoint_Up_Max, Gacha_SR, Gacha_SSR,
                        Minigame_Animation_Deck_1, Minigame_Animation_Deck_2, Minigame_Animation_Deck_3,
                        Minigame_Animation_Deck_4, Minigame_Animation_Deck_5, Minigame_Animation_Present,
                        Minigame_Result, Minigame_Result_High, Shop_BuyAvatar, PanelChallenge_Bonus,
                        Party_Event_Minigame_Animation_Deck_1, Party_Event_Minigame_Animation_Deck_2,
                        Party_Event_Minigame_Animation_Deck_3, Party_Event_Minigame_Animation_Deck_4,
                        Party_Event_Minigame_Animation_Deck_5, Party_Event_Minigame_Animation_Other)

}

namespace App
{
using Common::Voice::HardCodeVoiceKind;
}
