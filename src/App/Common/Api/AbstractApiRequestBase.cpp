/*
 * Sends a plan's batches one after another and keeps their outcome in a state that copies of the
 * request share. `Run` turns the plan into calls, awaits `RequestBase` for each and then picks the
 * callback; `RequestBase` sets the flags and files the results by action path. The public methods
 * only read or forward to that state.
 */
#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

class AbstractApiRequestBase::State : public Object
{
public:
    Routine Run(RequestPlan plan, Callbacks callbacks)
    {
        // A second run ends here without any callback.
        if (isBusy)
            co_return;
        isCompleted = false;

        // An empty plan gives no calls, so no callback runs and `isCompleted` stays false.
        const std::vector<ApiRequestManager::Call> calls = CallsOf(plan);
        for (const ApiRequestManager::Call& call : calls)
        {
            // Comparing addresses works because `call` refers into `calls` and is not a copy.
            const bool isLast = &call == &calls.back();
            co_await RequestBase(call);
            // Set before the outcome is looked at, so a last batch that fails still counts as
            // completed.
            isCompleted = isLast;
            if (!isSucceeded)
                co_return isRecoverable ? Invoke(callbacks.recoverable, recoverableError) : Invoke(callbacks.error);
            // Three batches give three callbacks, or one with `succeedOnce`.
            if (isLast || !plan.succeedOnce)
                Invoke(callbacks.succeeded);
        }
    }

    Routine Refuse(Callbacks callbacks)
    {
        if (isBusy)
            co_return;
        isSucceeded = isRecoverable = false;
        isCompleted = true;
        ApiRequestManager::InstallBindings().Refuse();
        Invoke(callbacks.error);
    }

    bool isBusy = false;
    bool isSucceeded = false;
    bool isCompleted = false;
    bool isRecoverable = false;
    WWWRecoverableError recoverableError;
    Results resultList;

private:
    static std::vector<ApiRequestManager::Call> CallsOf(const RequestPlan& plan)
    {
        using Broker = ApiRequestManager;
        // The order of the blocks below is the order of sending.
        std::vector<Broker::Call> calls;
        if (!plan.master.empty())
            calls.push_back({.master = Broker::CreateMasterRequestData(plan.master, plan.checks)});
        if (!plan.user.empty())
            calls.push_back({.user = Broker::CreateUserRequestData(plan.user, plan.checks.appVersion)});
        if (!plan.forced.empty())
            calls.push_back(
                {.user = Broker::CreateUserForceRequestData(plan.forced, plan.checks), .userCache = plan.cacheForced});
        for (Broker::Call& call : calls)
            call.recoverableErrorCodes = plan.codes;
        return calls;
    }

    /// Runs one batch and records its outcome.
    Routine RequestBase(ApiRequestManager::Call call)
    {
        isSucceeded = isRecoverable = false;
        isBusy = true;
        // Also covers the early return on failure. It runs before `Run` resumes, so callbacks find
        // the request idle.
        const ScopeExit idle([this] { isBusy = false; });
        call.onRecoverableError = [this](const WWWRecoverableError& error) {
            // Not reset between batches, so it means something only while `isRecoverable` is set.
            recoverableError = error;
            isRecoverable = true;
        };

        ApiRequestManager& broker = ApiRequestManager::InstallBindings();
        co_await broker.Request(call);
        isSucceeded = broker.IsSucceeded();
        if (!isSucceeded)
            co_return;
        // `CallsOf` fills exactly one of the two.
        const RequestDataPtr batch = call.master ? call.master : call.user;
        for (const auto& action : batch->requestParams)
            SetResult(action.actionName, broker.GetData(action.actionName, batch->isMasterApi, call.userCache));
    }

    void SetResult(const std::string& path, SharedJson data)
    {
        // A repeated path is replaced in place. After paths a, b and a again, a still comes first,
        // which keeps `Result` on the same action.
        const auto entry = std::ranges::find(resultList, path, &Results::value_type::first);
        if (entry == resultList.end())
            resultList.emplace_back(path, std::move(data));
        else
            entry->second = std::move(data);
    }
};

AbstractApiRequestBase::AbstractApiRequestBase() : state(std::make_shared<State>()) {}

bool AbstractApiRequestBase::IsBusy() const
{
    return state->isBusy;
}

bool AbstractApiRequestBase::IsSucceeded() const
{
    return state->isSucceeded;
}

bool AbstractApiRequestBase::IsCompleted() const
{
    return state->isCompleted;
}

bool AbstractApiRequestBase::IsRecoverable() const
{
    return state->isRecoverable;
}

const WWWRecoverableError& AbstractApiRequestBase::RecoverableError() const
{
    return state->recoverableError;
}

const AbstractApiRequestBase::Results& AbstractApiRequestBase::ResultList() const
{
    return state->resultList;
}

JsonObject AbstractApiRequestBase::Result() const
{
    // An empty list, a null entry and data that is not an object all end as an empty object.
    const SharedJson first = state->resultList.empty() ? nullptr : state->resultList.front().second;
    return first && first->is_object() ? first->get_object() : JsonObject{};
}

void AbstractApiRequestBase::ClearResultList()
{
    state->resultList.clear();
}

Routine AbstractApiRequestBase::Send(RequestPlan plan, Callbacks callbacks)
{
    return state->Run(std::move(plan), std::move(callbacks));
}

Routine AbstractApiRequestBase::Refuse(Callbacks callbacks)
{
    return state->Refuse(std::move(callbacks));
}

}
