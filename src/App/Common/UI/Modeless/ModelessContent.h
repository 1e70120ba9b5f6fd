#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/UI/Modeless/ModelessParam.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Tween.h"

namespace App::Common::UI
{

/// One toast: it slides in, stays for a while and slides out.
class AbstructModelessContent : public Component
{
public:
    virtual void Show(std::shared_ptr<AbstructModelessParam> param);
    /// Ends a running toast at once.
    void Hide();
    bool IsShow() const { return isShow; }

    Ref<CanvasGroup> canvasGroup;
    Ref<CommonButton> frameButton;
    /// Optional.
    Ref<CommonButton> closeButton;
    float moveDistance = 0;
    float moveDuration = 0;
    float showTimeSec = AbstructModelessParam::ShowTimeSecDefault;

protected:
    void OnCreated() override;

    /// Fills the banner.
    virtual void Init() = 0;
    virtual void OnBannerTapped() = 0;
    void OnCloseButtonPressed();
    /// Closes the resident frames and runs the toast's action, unless a web view is in the way.
    void OnFrameButtonPressed();

    template <class Param>
    const Param& ParamAs() const
    {
        return dynamic_cast<const Param&>(*modelessParam);
    }

    Inject<LanguageManager> languageManager;

private:
    static constexpr float ClearanceBelowDialogTop = 24;

    /// Where the toast comes to rest once it has slid by what is left of its slide: where it is, when that covers no
    /// open dialog; else below the dialogs, when there is room above the footer; else below their titles and close
    /// buttons.
    void KeepClearOfDialogs(float slideLeft);
    /// From where it rests, whether it was moved on the way or not.
    Tween SlideBy(float distance, Ease ease);
    void AnimationInit();
    void OnFinish();

    Inject<CommonPopupController> commonPopupController;
    Inject<CommonModalController> commonModalController;
    std::shared_ptr<AbstructModelessParam> modelessParam;
    Tween sequence;
    bool isShow = false;
};

/// A toast with a title, a message and perhaps a picture. A tap only closes it.
class CommonModelessContent : public AbstructModelessContent
{
public:
    /// Optional.
    Ref<RawImage> thumbnailImage;
    Ref<Text> titleText;
    Ref<Text> messageText;

protected:
    void Init() override;
    void OnBannerTapped() override { OnCloseButtonPressed(); }
};

class TitleModelessContent : public CommonModelessContent
{
protected:
    void OnBannerTapped() override { OnFrameButtonPressed(); }
};

class CollectEventModelessContent : public CommonModelessContent
{
public:
    Ref<SceneObject> getIcon;

protected:
    void Init() override;
    void OnBannerTapped() override;

private:
    Inject<ICommonUIManager> commonUIManager;
};

class PanelChallengeModelessContent : public AbstructModelessContent
{
public:
    Ref<Text> messageText;
    Ref<Text> countText;
    Ref<SceneObject> clearIconObject;

protected:
    void Init() override;
    void OnBannerTapped() override;

private:
    bool IsCleared() const;
};

}
