/*
 * Builds the server calls for cards, card upgrades and decks, each ending in one `Send`. Two
 * requests gather state first: `BetaRequest` keeps the lists its caller sets, and
 * `DeckFullSaveRequest` collects decks until `Request` turns them into JSON. A successful upgrade
 * also leaves a mark in a container-held service, which the static methods of `CardUpgradeRequest`
 * read and clear without needing the object that set it.
 */
#include "App/Common/Api/Request/CardRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "Engine/Core/Container.h"

namespace App::Common::Api
{

namespace
{

// The unnamed namespace keeps this type out of reach of other sources, so they go through the
// static methods of `CardUpgradeRequest`.
struct CardUpgradeHistory
{
    bool haveAnyCardLevelUp = false;
};

}

// Replaces both lists, so a second call drops what the first one set.
void BetaRequest::SetRequestData(std::vector<MasterCall> masters, std::vector<UserCall> users)
{
    masterApis = std::move(masters);
    userApis = std::move(users);
}

Routine BetaRequest::Request(Callbacks callbacks)
{
    // The lists are passed without a move, so the same object can send them again.
    return Send({.master = masterApis, .user = userApis}, std::move(callbacks));
}

Routine CardListMyPageRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Chara}, .user = {U::CardList, U::UserMypage}}, std::move(callbacks));
}

Routine CardListDeckRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Chara}, .user = {U::CardList, U::DeckGet, U::UserStatus}},
                std::move(callbacks));
}

Routine CardAwardPageRequest::Request(const std::string& cardCd, Callbacks callbacks)
{
    // The card's status, the card list and the letters must come fresh; only the user status may
    // come from the cache.
    return Send({.master = {M::Card, M::Present, M::Item, M::Avatar, M::StorySpecial, M::Letter, M::Voice},
                 .user = {U::UserStatus, Fresh({U::CardStatus, {{"card_cd", cardCd}}}), Fresh(U::CardList),
                          Fresh(U::LetterList)}},
                std::move(callbacks));
}

Routine CardListRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::CardList}}, std::move(callbacks));
}

Routine CardReadRequest::Request(const std::vector<std::string>& cardCdList, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::CardRead, {{"card_list", Keyed("card_cd", cardCdList)}}}, U::CardList, U::UserCollectionBadge}},
        std::move(callbacks));
}

// Place in the list carries meaning, so an empty slot is sent and not skipped: A, nothing, B
// becomes [A, null, B], which keeps B third. The codes go as plain values, without the `Keyed`
// that `CardReadRequest` uses.
Routine CardSaveRequest::Request(const std::vector<std::optional<std::string>>& cardCdList, Callbacks callbacks)
{
    JsonArray codes;
    for (const std::optional<std::string>& cardCd : cardCdList)
        codes.push_back(cardCd ? Json(*cardCd) : Json(nullptr));
    return Send({.forced = {{U::CardSave, {{"card_list", codes}}}, U::UserMypage}, .codes = {"1801"}},
                std::move(callbacks));
}

Routine CardStatusRequest::Request(const std::string& cardCd, Callbacks callbacks)
{
    return Send({.forced = {{U::CardStatus, {{"card_cd", cardCd}}}}}, std::move(callbacks));
}

Routine CardSynthesisbonusReceiveRequest::Request(const std::string& cardCd, int level, Callbacks callbacks)
{
    return Send({.forced = {{U::CardSynthesisbonusReceive, {{"card_cd", cardCd}, {"level", level}}}}},
                std::move(callbacks));
}

bool CardUpgradeRequest::HaveAnyCardLevelUp()
{
    return Service<CardUpgradeHistory>().haveAnyCardLevelUp;
}

void CardUpgradeRequest::ChangeAnyCardLevelUpToFalse()
{
    Service<CardUpgradeHistory>().haveAnyCardLevelUp = false;
}

Routine CardUpgradeRequest::Request(const std::string& itemCd, int usedCount, Callbacks callbacks)
{
    // The caller's handler is moved into the wrapper before the wrapper takes its place, so it
    // still runs.
    callbacks.succeeded = [succeeded = std::move(callbacks.succeeded)] {
        // Set before the caller's handler runs, so a handler that asks `HaveAnyCardLevelUp`
        // already sees true.
        Service<CardUpgradeHistory>().haveAnyCardLevelUp = true;
        Invoke(succeeded);
    };
    return Send({.forced = {{U::CardUpgrade, {{"item_cd", itemCd}, {"used_count", usedCount}}}}}, std::move(callbacks));
}

Routine DeckAutoRequest::Request(const std::vector<std::string>& fillterList, Callbacks callbacks)
{
    return Send({.forced = {{U::DeckAuto, {{"sort_filters", Listed(fillterList)}}}}}, std::move(callbacks));
}

void DeckFullSaveRequest::AddDeckInfo(int deckNo, std::vector<std::string> deckCardCdList)
{
    sendDeckInfoList.push_back({deckNo, std::move(deckCardCdList)});
}

// Decks go out in the order they were added: adding deck 1, then deck 2, and calling `Request(2)`
// sends a `deck_list` of two entries and names deck 2 as main. The list is only read here, so its
// decks stay in the object for a later `Request`.
Routine DeckFullSaveRequest::Request(int mainDeckNo, Callbacks callbacks)
{
    JsonArray decks;
    for (const DeckInfo& deck : sendDeckInfoList)
        decks.push_back(JsonObject{{"deck_no", deck.no}, {"card_list", Keyed("card_cd", deck.cardCdList)}});
    // One exchange carries the save, the choice of main deck and the reload. `mainDeckNo` is not
    // compared with the collected decks.
    return Send({.forced = {{U::DeckFullSave, {{"deck_list", decks}}},
                            {U::DeckSetMain, {{"deck_no", mainDeckNo}}},
                            U::DeckGet}},
                std::move(callbacks));
}

Routine DeckSaveRequest::Request(int deckNo, int position, const std::string& cardCd, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::DeckSave, {{"deck_no", deckNo}, {"position", position}, {"card_cd", cardCd}}}, U::DeckGet}},
        std::move(callbacks));
}

Routine DeckSaveNameRequest::Request(int deckNo, const std::string& deckName, Callbacks callbacks)
{
    return Send({.forced = {{U::DeckSaveName, {{"deck_no", deckNo}, {"name", deckName}}}, U::DeckGet},
                 .codes = {"0201", "0202", "0203", "0204", "0207", "0208"}},
                std::move(callbacks));
}

// Unlike `DeckSaveRequest` and `DeckSaveNameRequest`, this does not ask for `DeckGet` alongside.
Routine DeckSetMainRequest::Request(int deckNo, Callbacks callbacks)
{
    return Send({.forced = {{U::DeckSetMain, {{"deck_no", deckNo}}}}}, std::move(callbacks));
}

}
