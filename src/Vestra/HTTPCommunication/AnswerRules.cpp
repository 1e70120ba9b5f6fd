#include "Vestra/HTTPCommunication/AnswerRules.h"

#include <algorithm>

namespace Vestra::HTTPCommunication
{

std::optional<std::string> AnswerRules::FindUnreadable(const ResponseBody& answer, bool isMaster) const
{
    const auto found = std::ranges::find_if(answer.response, [&](const ResponseJson& result) {
        return result.data && !IsReadable(result.action, *result.data, isMaster);
    });
    return found == answer.response.end() ? std::nullopt : std::optional(found->action);
}

bool AnswerRules::IsReadable(std::string_view action, const Json& data, bool isMaster) const
{
    const Rule& rule = isMaster ? masterReads : userReads;
    return !rule || rule(action, data);
}

}
