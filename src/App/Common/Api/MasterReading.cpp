#include "App/Common/Api/MasterReading.h"

#include "App/Common/Api/ApiModels.h"
#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/Exchange.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/LoadingTips.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Api/Response/Movie.h"
#include "App/Common/Api/Response/PanelChallenge.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/Sns.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/StoryTicket.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Api/Response/Voice.h"
#include "Engine/Data/RecordFaults.h"

#include <map>

namespace App::Common::Api
{

namespace
{

using Reader = bool (*)(const Json& data);

template <MasterRecord Record>
bool ReadsWhole(const Json& data)
{
    const RecordFaults faults;
    std::ignore = ReadRecord<Record>(data);
    return faults.Count() == 0;
}

template <MasterRecord... Records>
std::map<std::string_view, Reader> ReadersOf()
{
    return {{GetApiInfo(MasterApiOf<Records>).actionName, &ReadsWhole<Records>}...};
}

}

bool ReadsAsItsRecord(std::string_view actionName, const Json& data)
{
    static const std::map<std::string_view, Reader> readers =
        ReadersOf<AvatarMst, CardMst, CharaMst, CollectMst, CommuMst, EventMst, EventMinigameList, ItemMst, LetterMst,
                  MissionMst, PanelChallengeMst, PresentMst, RookieMst, RookieMinigameList, ShopItem, ShopCombinedsale,
                  SnsMst, StillMst, StoryListMst, StoryTicketMst, StorySpecialMst, VoiceMst, CardSkill, MovieMst,
                  AdNetworkAppLovinMst, PartyMst, ArchiveMst, LoadingTipsMst, ExchangeMst, ShopStory, AdNetworkTipsMst,
                  TitleMst>();
    const auto reader = readers.find(actionName);
    return reader == readers.end() || reader->second(data);
}

}
