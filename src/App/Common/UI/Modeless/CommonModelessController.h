#pragma once

#include "App/Common/UI/Modeless/ModelessParam.h"
#include "Engine/Core/Component.h"

#include <array>
#include <deque>

namespace App::Common::UI
{

class AbstructModelessContent;

/// Shows the queued toasts one at a time, over every scene and without blocking input.
class CommonModelessController : public Component
{
public:
    /// A tap on a common or commu toast only closes it: `clickCallback` is kept but never runs.
    void Launch(std::string title, std::string message, TexturePtr thumbnail = {}, Action clickCallback = {},
                bool getFlag = false);
    void CommuLaunch(std::string title, std::string message, Action clickCallback = {});

    void AddModelessParam(std::shared_ptr<CollectEventModelessParam> param);
    void AddModelessParam(std::shared_ptr<PanelChallengeModelessParam> param);
    void AddModelessParam(std::shared_ptr<TitleModelessParam> param);
    void AddModelessParam(std::shared_ptr<CommonModelessParam> param);
    void AddCommuModelessParam(std::shared_ptr<CommonModelessParam> param);

    /// The toast on screen, if any.
    const Ref<AbstructModelessContent>& Current() const { return currentModeless; }

    Ref<SceneObject> modelessParent;
    Ref<AbstructModelessContent> commonModelessBase;
    Ref<AbstructModelessContent> commonThumbnailModelessBase;
    Ref<AbstructModelessContent> commonThumbnailStampModelessBase;
    Ref<AbstructModelessContent> collectModelessBase;
    Ref<AbstructModelessContent> panelChallengeModelessBase;
    Ref<AbstructModelessContent> titleModelessBase;

protected:
    void OnCreated() override { SetActive(false); }
    void OnFrame() override;

private:
    /// In the order in which they take their turn.
    enum Kind
    {
        Commu,
        Collect,
        PanelChallenge,
        Title,
        Common,
        KindCount
    };

    struct Queued
    {
        std::shared_ptr<AbstructModelessParam> param;
        Ref<AbstructModelessContent> base;
    };

    void Enqueue(Kind kind, Queued toast);

    std::array<std::deque<Queued>, KindCount> queues;
    Ref<AbstructModelessContent> currentModeless;
};

}
