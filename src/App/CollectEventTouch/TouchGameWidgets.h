#pragma once

// What the touch game's scene is made of: the markers that the player touches, the burst at a touched one, the
// character's line with its voice, the counter of held items and the full-screen effects.

#include "App/CollectEventTouch/TouchGameRules.h"
#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/Texture.h"

#include <optional>

namespace Engine
{
class Animator;
class CanvasGroup;
class ParticleSystem;
}

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CollectEventTouch
{

using Marker = Common::Api::CollectMst::CollectEvent::Route::Stage::Marker;

/// A place on the character to touch. Touched, it goes away, whatever the touch led to.
class TouchMarker : public Component
{
public:
    static constexpr char AnimationStateEnd[] = "End";

    void OnTouchButton();
    void DestroySelf(bool cancelEffect);
    /// From the marker layer's centre, y up; degrees anticlockwise.
    void SetPosition(float x, float y, float degree);

    Ref<CommonButton> touchButton;
    Ref<Engine::Animator> animator;
    std::function<void(Ref<TouchMarker>)> OnTouchEvent;
    bool dying = false;

protected:
    void OnStart() override;

private:
    Routine PlayEnd();
};

class TouchMarkerController : public Component
{
public:
    void CreateMarkers(std::vector<Marker> markers, int numRequiredTouches);
    /// Never more markers than touches remain, at positions drawn afresh.
    void RestoreMarkers(int numRequiredTouches);
    void CreateMarker(float x, float y, float rotationDegree);
    void NotifyMarkerTouch(Ref<TouchMarker> marker);
    int NumMarkers() const { return static_cast<int>(touchMarkerList.size()); }
    /// That many live markers, drawn at random.
    void Remove(int removeCount, bool cancelEffect);
    /// From the list only: a touched marker destroys itself.
    void Remove(const Ref<TouchMarker>& marker);
    void RemoveAll();
    bool Enabled() const;
    void SetEnabled(bool enabled);

    Ref<TouchMarker> touchMarkObject;
    Ref<SceneObject> markersRoot;
    Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Ref<TouchMarker>> touchMarkerList;
    std::vector<Marker> markerMstList;
    std::function<void(Ref<TouchMarker>)> OnTouchEvent;
};

/// The bursts at a touched marker, by code.
class TouchGameMarkerEffect : public Component
{
public:
    static constexpr char DefaultEffectCd[] = "1";

    struct TouchParticle
    {
        std::string Code;
        Ref<Engine::ParticleSystem> Particle;
    };

    void Show(const std::string& code, float x, float y, float z);
    void Show(float x, float y, float z) { Show(DefaultEffectCd, x, y, z); }

    std::vector<TouchParticle> particlePatterns;
};

/// The character's line, faded in, held while its voice plays, and faded out.
class TouchGameSerifView : public Component
{
public:
    void Initialize();
    void Setup(const std::string& serif, std::optional<Common::Api::VoiceMst::Voice> voice);
    Routine Show(std::string serif, std::optional<Common::Api::VoiceMst::Voice> voice);
    Routine Hide();
    void KillPresentTween();
    /// True once the line has faded in and its voice, or the wait without one, has ended.
    bool IsShown() const { return isShown; }

    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<CommonText> serifText;
    Ref<SceneObject> voiceIcon;
    float fadeInSeconds = 0.2f;
    float fadeOutSeconds = 0.8f;
    float voicelessWaitSeconds = 2;

private:
    Routine Fade(float alpha, float seconds);
    Routine PlayVoice();

    Inject<SystemSoundManager> systemSoundManager;
    std::optional<Common::Api::VoiceMst::Voice> voiceData;
    Tween tween;
    bool isShown = false;
};

/// The items held, counted down towards a new value.
class CollectItemStatusView : public Component
{
public:
    static constexpr int AnimDownPoint = 16;
    static constexpr double WaitAnimTime = 0.03;

    void SetCollectItemIcon(TexturePtr texture);
    void SetCollectCost(int useUnitCount, const std::string& unit);
    void CollectItemQtChanged(const TouchGameCollectItemData& data) { CollectItemQtChanged(data.Qt); }
    void CollectItemQtChanged(int qtNum);

    Ref<CommonText> _qtText;
    Ref<CommonText> _costText;
    Ref<RawImage> _icon;

private:
    Routine UpdateQt();

    Inject<LanguageManager> languageManager;
    Inject<Common::Events::CollectEventManager> collectEventManager;
    int _ownQt = -1;
    int _desiredQt = 0;
    RoutineHandle _updateQt;
};

/// The root of an effect's template. It plays, may be skipped, and may wait for the player's input.
class TouchGameEffect : public Component
{
public:
    virtual bool IsPlaying() const { return isPlaying; }
    virtual bool IsInput() const { return isInput; }
    virtual void SetIsInput(bool value) { isInput = value; }
    virtual void Play() {}
    virtual void Skip() {}
    virtual void OnInput(bool state) { SetIsInput(state); }
    /// Stops the effect's sounds with it.
    void DestroySelf();

private:
    bool isPlaying = false;
    bool isInput = false;
};

/// Plays every clip of its object and children at once; a skip jumps them to their ends.
class TouchGameEffectAnimation : public TouchGameEffect
{
public:
    bool IsPlaying() const override;
    void Play() override;
    void Skip() override;

private:
    const std::vector<Ref<Engine::Animator>>& Animations() const;

    mutable std::optional<std::vector<Ref<Engine::Animator>>> _animations;
};

/// Plays the first animator of its object and children through its present state.
class TouchGameEffectAnimator : public TouchGameEffect
{
public:
    bool IsPlaying() const override;
    void Play() override;

private:
    Ref<Engine::Animator> Animator() const;

    mutable Ref<Engine::Animator> _animator;
};

class TouchGameEffectController : public Component
{
public:
    static constexpr char StartEffect[] = "start";
    static constexpr char BulkTouchEffect[] = "bulk_touch";
    static constexpr char BulkTouchInteractionEffect[] = "bulk_touch_interaction";
    static constexpr char ClearEffect[] = "clear";
    static constexpr char CompleteEffect[] = "complete";

    struct EffectInfo
    {
        std::string Code;
        Ref<TouchGameEffect> Template;
    };

    bool HasEffect(std::string_view effectCode) const;
    /// None when no template has that code; of several, one at random.
    Ref<TouchGameEffect> CreateEffect(const std::string& effectCode);
    Ref<TouchGameEffect> CreateAnimation(const std::string& effectCode) { return CreateEffect(effectCode); }
    /// Without an effect only `IsCompleted` is set, and `completeCallback` is not called.
    Routine ShowAnimation(Ref<TouchGameEffect> anim, Action completeCallback);
    Routine Show(std::string effectCode, Action completeCallback);
    /// Ends once the effect has had the player's input, not when it stops playing.
    Routine ShowInput(std::string effectCode, Action completeCallback);

    bool IsCompleted = true;
    Ref<SceneObject> _effectRoot;
    std::vector<EffectInfo> _effects;

private:
    Routine Run(Ref<TouchGameEffect> anim, Action completeCallback, bool untilInput);
};

}
