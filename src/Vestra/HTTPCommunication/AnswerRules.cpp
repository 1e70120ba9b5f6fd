/*
 * Decides whether an answer can be used. The rule for its API first runs over the results that
 * hold data, then each action sent is matched with a result. The first action to fail either step
 * is returned, and no value means that the answer passes.
 */
#include "Vestra/HTTPCommunication/AnswerRules.h"

#include <algorithm>

namespace Vestra::HTTPCommunication
{

std::optional<std::string> AnswerRules::FindUnreadable(const ResponseBody& answer,
                                                       const std::vector<RequestParam>& sent, bool isMaster) const
{
    const auto unreadable = std::ranges::find_if(answer.response, [&](const ResponseJson& result) {
        return result.data && !IsReadable(result.action, *result.data, isMaster);
    });
    if (unreadable != answer.response.end())
        return unreadable->action;
    if (!(isMaster ? masterReads : userReads))
        return std::nullopt;
    // A screen that reads the result of its action would otherwise show what it starts with as the server's answer.
    const auto owed = std::ranges::find_if(sent, [&](const RequestParam& action) {
        const auto result = std::ranges::find(answer.response, action.actionName, &ResponseJson::action);
        // A result without data counts as missing here, because the first search passed over it.
        return result == answer.response.end() || !result->data;
    });
    return owed == sent.end() ? std::nullopt : std::optional(owed->actionName);
}

bool AnswerRules::IsReadable(std::string_view action, const Json& data, bool isMaster) const
{
    const Rule& rule = isMaster ? masterReads : userReads;
    return !rule || rule(action, data);
}

}
