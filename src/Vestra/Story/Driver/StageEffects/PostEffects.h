/*
 * Post effects whose animator changes plain fields, which OnFrame then writes to a volume as a
 * whole setting. The aliases at the end give them a manager of their own, which keeps one alive at
 * a time.
 */
#pragma once

#include "Engine/Render/PostProcessVolume.h"
#include "Vestra/Story/Driver/StageEffects/ScreenEffectController.h"
#include "Vestra/Story/Driver/StageEffects/ScreenEffectManager.h"

namespace Vestra::Story::Driver
{

class PostEffectController : public ScreenEffectController
{
public:
    // If left empty, it is looked up on the owner in OnCreated. The derived classes use it without
    // a check, so one of the two must supply it.
    Ref<PostProcessVolume> postProcessVolume;

protected:
    void OnCreated() override;
};

class PostEffectBloomController : public PostEffectController
{
public:
    PostEffectBloomController();

    /// The states animate these.
    float softKnee = 1;
    // Goes into `bloom.threshold` each frame.
    float threhold = 1;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // The full setting as last written; `softKnee` and `threhold` overwrite their two fields in
    // it.
    Bloom bloom;
};

// Keeps no setting between frames, but makes a new one from `length` each time.
class PostEffectDOFController : public PostEffectController
{
public:
    PostEffectDOFController();

    /// The focal length, which the states animate.
    float length = 0;

protected:
    void OnFrame() override { postProcessVolume->Set(DepthOfField{length}); }
};

using IPostEffectManager = IScreenEffectManager<PostEffectController>;
using AbstractPostEffectManager = AbstractScreenEffectManager<PostEffectController>;
using PostEffectManager = ScreenEffectManager<PostEffectController>;
using PostEffectInfo = ScreenEffectInfo<PostEffectController>;

}
