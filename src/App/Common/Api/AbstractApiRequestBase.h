#pragma once

#include "App/Common/Api/ApiRequestManager.h"

namespace App::Common::Api
{

/// Exactly one of these runs for each batch; all are optional.
struct Callbacks
{
    /// Runs after every batch that succeeds, so as a rule twice for a screen's load.
    Action succeeded;
    /// The common error notice is already showing.
    Action error;
    /// For the codes that the request lists; no notice is shown.
    RecoverableErrorCallback recoverable;
};

/// What one request sends: up to three batches in this order, each only if the one before has succeeded.
struct RequestPlan
{
    std::vector<MasterCall> master;
    /// The cache may answer those that have no parameters and are not `Fresh`.
    std::vector<UserCall> user;
    /// All of these reach the server.
    std::vector<UserCall> forced;
    /// The server's result codes that the screen handles itself.
    std::vector<std::string> codes;
    HeaderChecks checks;
    /// The succeeded callback goes to the last batch only.
    bool succeedOnce = false;
    UserCache cacheForced = UserCache::Yes;
};

/// The base of every request. A request is a light handle to its outcome: copies share it, and a routine that it has
/// returned stays valid when the request is gone.
class AbstractApiRequestBase
{
public:
    /// By action path, in the order sent.
    using Results = std::vector<std::pair<std::string, SharedJson>>;

    AbstractApiRequestBase();
    virtual ~AbstractApiRequestBase() = default;

    bool IsBusy() const;
    bool IsSucceeded() const;
    /// The last batch has ended, whatever its outcome. It stays false when an earlier batch failed.
    bool IsCompleted() const;
    bool IsRecoverable() const;
    const WWWRecoverableError& RecoverableError() const;
    /// The server's message, when `IsRecoverable`.
    std::string ErrorMessage() const { return IsRecoverable() ? RecoverableError().message : ""; }

    /// The actions that were really sent; a later run keeps the entries that it does not replace.
    const Results& ResultList() const;
    /// The first entry, for requests whose result has no record; an empty object when there is none.
    JsonObject Result() const;
    void ClearResultList();

protected:
    /// Does nothing while the request is busy.
    Routine Send(RequestPlan plan, Callbacks callbacks);
    /// Ends unsucceeded, through the error callback, without sending anything.
    Routine Refuse(Callbacks callbacks);

private:
    class State;
    std::shared_ptr<State> state;
};

}
