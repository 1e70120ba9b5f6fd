/*
 * Declares the card and deck requests, whose `Request` methods return a `Routine` and accept
 * optional callbacks. `BetaRequest` and `DeckFullSaveRequest` work in two steps, filling the
 * object first and sending second, and so carry fields; the rest take everything as arguments.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

/// Sends whichever actions its caller sets.
class BetaRequest : public AbstractApiRequestBase
{
public:
    /// A user action brings its own parameters; wrap it in `Fresh` to keep the cache from answering it.
    void SetRequestData(std::vector<MasterCall> masters, std::vector<UserCall> users);

    Routine Request(Callbacks callbacks = {});

private:
    // Both lists are empty until `SetRequestData` fills them, and `Request` leaves them as they
    // are.
    std::vector<MasterCall> masterApis;
    std::vector<UserCall> userApis;
};

struct CardListMyPageRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CardListDeckRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CardAwardPageRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& cardCd, Callbacks callbacks = {});
};

struct CardListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CardReadRequest : AbstractApiRequestBase
{
    Routine Request(const std::vector<std::string>& cardCdList, Callbacks callbacks = {});
};

struct CardSaveRequest : AbstractApiRequestBase
{
    /// An emptied position goes as null.
    Routine Request(const std::vector<std::optional<std::string>>& cardCdList, Callbacks callbacks = {});
};

// Sends `CardStatus` as a forced call, where `CardAwardPageRequest` names the same action as a
// fresh user call.
struct CardStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& cardCd, Callbacks callbacks = {});
};

struct CardSynthesisbonusReceiveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& cardCd, int level, Callbacks callbacks = {});
};

struct CardUpgradeRequest : AbstractApiRequestBase
{
    /// Whether any upgrade has succeeded since the flag was last cleared.
    static bool HaveAnyCardLevelUp();
    // Clears the one flag that all upgrade requests share. Until this is called, a single success
    // keeps `HaveAnyCardLevelUp` true.
    static void ChangeAnyCardLevelUpToFalse();

    Routine Request(const std::string& itemCd, int usedCount, Callbacks callbacks = {});
};

struct DeckAutoRequest : AbstractApiRequestBase
{
    // Values meant for `fillterList`, which takes plain strings and is not checked against this
    // set.
    struct Fillter
    {
        static constexpr const char* Scenario = "scenario";
        static constexpr const char* Collect = "collect";
        static constexpr const char* Commu = "commu";
    };

    Routine Request(const std::vector<std::string>& fillterList, Callbacks callbacks = {});
};

class DeckFullSaveRequest : public AbstractApiRequestBase
{
public:
    struct DeckInfo
    {
        // Sent as `deck_no`; `AddDeckInfo` always supplies it, so the zero is only a default.
        int no = 0;
        std::vector<std::string> cardCdList;
    };

    /// Call once for each deck before `Request`.
    void AddDeckInfo(int deckNo, std::vector<std::string> deckCardCdList);

    Routine Request(int mainDeckNo, Callbacks callbacks = {});

private:
    // Grows by one entry with each `AddDeckInfo`, even for a repeated deck number, and no method
    // empties it, so a separate set of decks needs a new object.
    std::vector<DeckInfo> sendDeckInfoList;
};

struct DeckSaveRequest : AbstractApiRequestBase
{
    Routine Request(int deckNo, int position, const std::string& cardCd, Callbacks callbacks = {});
};

struct DeckSaveNameRequest : AbstractApiRequestBase
{
    Routine Request(int deckNo, const std::string& deckName, Callbacks callbacks = {});
};

struct DeckSetMainRequest : AbstractApiRequestBase
{
    Routine Request(int deckNo, Callbacks callbacks = {});
};

}
