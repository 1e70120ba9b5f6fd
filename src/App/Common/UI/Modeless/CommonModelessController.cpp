/*
 * Queues toasts by kind and shows them one after another. Adding a toast pairs its data with the
 * layout to instantiate, puts both in the queue of its kind and switches the component on. OnFrame
 * then waits for the current toast to end, destroys it and starts the next, or switches the
 * component off once the queues are empty.
 */
#include "App/Common/UI/Modeless/CommonModelessController.h"

#include "App/Common/UI/Modeless/ModelessContent.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::UI
{

void CommonModelessController::Launch(std::string title, std::string message, TexturePtr thumbnail,
                                      Action clickCallback, bool getFlag)
{
    const ModelessNotice notice{std::move(title), std::move(message), std::move(thumbnail), getFlag};
    AddModelessParam(std::make_shared<CommonModelessParam>(notice, std::move(clickCallback)));
}

void CommonModelessController::CommuLaunch(std::string title, std::string message, Action clickCallback)
{
    const ModelessNotice notice{std::move(title), std::move(message)};
    AddCommuModelessParam(std::make_shared<CommonModelessParam>(notice, std::move(clickCallback)));
}

void CommonModelessController::AddModelessParam(std::shared_ptr<CollectEventModelessParam> param)
{
    Enqueue(Collect, {std::move(param), collectModelessBase});
}

void CommonModelessController::AddModelessParam(std::shared_ptr<PanelChallengeModelessParam> param)
{
    Enqueue(PanelChallenge, {std::move(param), panelChallengeModelessBase});
}

void CommonModelessController::AddModelessParam(std::shared_ptr<TitleModelessParam> param)
{
    Enqueue(Title, {std::move(param), titleModelessBase});
}

void CommonModelessController::AddModelessParam(std::shared_ptr<CommonModelessParam> param)
{
    // getFlag counts only together with a thumbnail: true without a picture still gives
    // commonModelessBase.
    const auto& withThumbnail = param->getFlag ? commonThumbnailStampModelessBase : commonThumbnailModelessBase;
    // param is copied, not moved, because the same list reads it again for the thumbnail.
    Enqueue(Common, {param, param->thumbnail ? withThumbnail : commonModelessBase});
}

void CommonModelessController::AddCommuModelessParam(std::shared_ptr<CommonModelessParam> param)
{
    Enqueue(Commu, {std::move(param), commonModelessBase});
}

void CommonModelessController::Enqueue(Kind kind, Queued toast)
{
    SetActive(true);
    queues[kind].push_back(std::move(toast));
}

void CommonModelessController::OnFrame()
{
    if (currentModeless && currentModeless->IsShow())
        return;
    if (currentModeless)
        Destroy(std::exchange(currentModeless, nullptr)->Owner());

    // The queues are searched in the order of Kind, so a commu toast added last still goes before
    // waiting title toasts; within a kind the oldest comes first.
    const auto queue = std::ranges::find_if(queues, [](const auto& waiting) { return !waiting.empty(); });
    if (queue == queues.end())
    {
        SetActive(false);
        return;
    }
    // Taken out before pop_front, which destroys the element.
    const Queued next = std::move(queue->front());
    queue->pop_front();
    currentModeless = Instantiate(next.base, modelessParent);
    currentModeless->Show(next.param);
}

}
