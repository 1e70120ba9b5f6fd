/*
 * Creates the request on first use and keeps it, so repeated calls can wait, retry after failure,
 * or report success.
 */
#include "App/Common/StoryPlayer/ChoiceAnswer.h"

#include "Vestra/Story/Corvalis/Models/StorySceneData.h"

namespace App::Common::StoryPlayer
{

bool ChoiceAnswer::Send(Component& host, const SelectItemParam& choice)
{
    if (!request)
        request.emplace();
    if (!request->IsSucceeded() && !request->IsBusy())
        host.StartRoutine(request->Request(choice.sceneCode, choice.id));
    return request->IsSucceeded();
}

}
