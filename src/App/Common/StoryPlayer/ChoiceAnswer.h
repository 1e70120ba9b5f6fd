#pragma once

#include "App/Common/Api/Request/StoryRequests.h"

namespace Vestra::Story::Corvalis
{
struct SelectItemParam;
}

namespace App::Common::StoryPlayer
{

using Vestra::Story::Corvalis::SelectItemParam;

/// The reader's choice on its way to the server. A play has one, so only its first choice is sent.
class ChoiceAnswer
{
public:
    /// Whether the server has it. The driver asks every frame until then, and so a failed answer is sent again.
    bool Send(Component& host, const SelectItemParam& choice);

    bool IsBusy() const { return request && request->IsBusy(); }
    /// A choice was made that the server does not have.
    bool IsLost() const { return request && !request->IsSucceeded(); }

private:
    std::optional<Api::StoryAnswerSceneRequest> request;
};

}
