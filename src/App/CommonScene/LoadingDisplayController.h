#pragma once

#include "App/Common/Api/Response/LoadingTips.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonScene
{

/// What screens fade to.
constexpr Color CoverColor = Color::Rgb(0xFDF3EF);

class LoadingTipsView : public Component
{
public:
    /// A picture that the atlas lacks is hidden.
    void SetImage(std::string_view imageCd);
    void SetText(const std::string& text);

    Ref<Text> tipsText;
    Ref<AtlasImage> tipsCharaImage;
};

/// The cover of every scene change, with a clock or a tip on it. One routine serves all requests: one for the other
/// direction turns the fade round, and the callbacks of both run when it ends.
class LoadingDisplayController : public Component
{
public:
    enum class FadeStatus
    {
        /// Covering the screen.
        FadeOut,
        FadeOutEnded,
        FadeIn,
        FadeInEnded,
        None
    };

    /// `cb` runs when the cover is complete.
    void Show(Action cb, bool showLoading, bool withoutFade);
    /// `cb` runs when the screen is clear.
    void Close(Action cb, bool withoutFade);
    /// Whether a fade is under way.
    bool IsShowing() const { return currentFadeStatus != FadeStatus::None; }
    float CoverAlpha() const;

    void SetLoadingTipsMst(Common::Api::LoadingTipsMst mst) { loadingTipsMst = std::move(mst); }
    /// Another tip, or the clock when there is none.
    void ShowLoadingTips();

    /// Holds the clock and the tip panel.
    Ref<CanvasGroup> loadingCanvasGroup;
    Ref<Image> fadeImg;
    Ref<LoadingTipsView> loadingTipsView;
    Ref<SceneObject> loadingAnimationObject;
    /// Shown only while the screen is fully covered.
    std::vector<Ref<SceneObject>> fadeHideObjectList;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void RequestFade(FadeStatus target, FadeStatus ended, Action cb);
    Routine Fade();
    void StepFadeOut();
    void StepFadeIn();
    Routine RevealClock();
    void StepCover(float amount);
    void StepClock(float amount);
    void SetCoverActive(bool isActive);
    void SetFadeHideObjectsActive(bool isActive);
    void ShowTipPanel(bool isShown);
    int DrawTipIndex(int count) const;

    FadeStatus currentFadeStatus = FadeStatus::None;
    std::vector<Action> callbacks;
    RoutineHandle clockRoutine;
    bool isClockAllowed = true;
    Common::Api::LoadingTipsMst loadingTipsMst;
    int loadingTipsMstIdx = -1;
};

Node LoadingDisplayLayout(LoadingDisplayController& c);

}
