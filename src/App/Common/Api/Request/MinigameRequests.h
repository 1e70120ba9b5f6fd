/*
 * Declares the requests for mini-games of every kind. Most are single calls without state. Plays
 * are the exception: a concrete type prepares its plan with CreateRequestData, and the base class
 * then sends it, so the order of the two calls matters.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Response/MinigameType.h"

namespace App::Common::Api
{

struct MinigameTopRequest : AbstractApiRequestBase
{
    // The event code is ignored for a normal game, and an empty friend code is left out of the
    // request.
    Routine Request(MinigameType minigameType, const std::string& friendSearchCode, const std::string& eventCode,
                    bool isPartner, Callbacks callbacks = {});
};

struct MinigameCardRentalRequest : AbstractApiRequestBase
{
    // The event code is used only when the type is the party event.
    Routine Request(MinigameType minigameType, const std::string& eventCode, Callbacks callbacks = {});
};

struct MinigameHistoryRequest : AbstractApiRequestBase
{
    Routine Request(MinigameType type, const std::string& eventCd, Callbacks callbacks = {});
};

struct MinigameResultRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct StaminaRecoverRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PartyStaminaRecoverRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

/// One play of any kind of mini-game: the kind's `CreateRequestData` prepares it and `Request` sends it.
class IMinigameExecRequest : public AbstractApiRequestBase
{
public:
    // Not virtual: the kinds differ only in the plan they store, so code that holds just a base
    // reference can send any of them.
    Routine Request(Callbacks callbacks = {});

protected:
    // Empty until a derived CreateRequestData fills it; each such call replaces the whole plan.
    RequestPlan play;
};

// CreateRequestData is declared per kind and not in the base, since this one takes no event code.
// Preparing a play therefore needs the concrete type.
struct MinigameExecRequest : IMinigameExecRequest
{
    void CreateRequestData(int deckNo, const std::string& friendSearchCode, int summaryFlg);
};

struct EventMinigameExecRequest : IMinigameExecRequest
{
    void CreateRequestData(const std::string& eventCd, int deckNo, const std::string& friendSearchCode, int summaryFlg);
};

struct RookieMinigameExecRequest : IMinigameExecRequest
{
    void CreateRequestData(const std::string& eventCd, int deckNo, const std::string& friendSearchCode, int summaryFlg);
};

// Shares its parameter list with the other event kinds, so picking the wrong type compiles and
// sends a different action.
struct PartyMinigameExecRequest : IMinigameExecRequest
{
    void CreateRequestData(const std::string& eventCd, int deckNo, const std::string& friendSearchCode, int summaryFlg);
};

struct ArchiveMinigameExecRequest : IMinigameExecRequest
{
    void CreateRequestData(const std::string& eventCd, int deckNo, const std::string& friendSearchCode, int summaryFlg);
};

}
