#pragma once

#include "Engine/Core/Object.h"
#include "Vestra/HTTPCommunication/RequestData.h"
#include "Vestra/HTTPCommunication/Response.h"

#include <functional>

namespace Vestra::HTTPCommunication
{

/// `Service<AnswerRules>()`: whether the app can read the results of an answer; it sets the rules, and without one
/// every result reads. With one, each action sent must have a result that reads. An answer with a result that does
/// not read, or without one that it owes, fails as one that does not parse, so that nothing of it is kept or shown.
class AnswerRules : public Object
{
public:
    using Rule = std::function<bool(std::string_view action, const Json& data)>;

    Rule masterReads;
    Rule userReads;

    /// The action of the first result that does not read, or of the first action sent that has none.
    std::optional<std::string> FindUnreadable(const ResponseBody& answer, const std::vector<RequestParam>& sent,
                                              bool isMaster) const;
    bool IsReadable(std::string_view action, const Json& data, bool isMaster) const;
};

}
