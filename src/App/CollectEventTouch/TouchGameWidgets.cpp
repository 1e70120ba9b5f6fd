/*
 * Implements the moving parts of the touch game's screen: markers, bursts, the spoken line, the
 * item counter and the full-screen effects. A tap goes from the marker to its controller and on to
 * whoever set the controller's OnTouchEvent, after which the marker removes itself. Longer actions
 * are routines that wait on an animation, a tween or a sound, so objects are checked again after a
 * wait where they may have gone. Markers and effects are copies of templates, while bursts reuse
 * the particle systems they were given.
 */
#include "App/CollectEventTouch/TouchGameWidgets.h"

#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/ParticleSystem.h"
#include "Vestra/Sounds/SimpleSePlayer.h"
#include "Vestra/Sounds/SoundTypes.h"
#include "Vestra/Utilities/IEnumerableExtension.h"

namespace App::CollectEventTouch
{

using Vestra::Sounds::SoundChannelKind;
namespace Sequences = Vestra::Utilities::IEnumerableExtension;

// The marker

void TouchMarker::OnStart()
{
    touchButton->onClick.Add(this, Bind(this, &TouchMarker::OnTouchButton));
}

void TouchMarker::OnTouchButton()
{
    // The marker stays on screen while its end animation plays; without this check a second tap in
    // that time would count as another touch.
    if (dying)
        return;
    // The handler runs before the marker goes, so it can still read the marker's place.
    if (OnTouchEvent)
        OnTouchEvent(Ref<TouchMarker>(this));
    DestroySelf(false);
}

void TouchMarker::DestroySelf(bool cancelEffect)
{
    dying = true;
    // Without an animator or an End state there is nothing to wait for, so the object goes at
    // once, just as when the effect is cancelled.
    if (cancelEffect || !animator || !animator->HasState(AnimationStateEnd))
        return Destroy(Owner());
    StartRoutine(PlayEnd());
}

Routine TouchMarker::PlayEnd()
{
    animator->Play(AnimationStateEnd);
    co_await While([this] { return animator->IsPlaying(); });
    Destroy(Owner());
}

void TouchMarker::SetPosition(float x, float y, float degree)
{
    Owner()->SetLocalPosition({x, y, 0});
    Owner()->SetLocalRotation({0, 0, degree});
}

// The markers

void TouchMarkerController::CreateMarkers(std::vector<Marker> markers, int numRequiredTouches)
{
    // Kept so that RestoreMarkers can draw from the full set of positions again later.
    markerMstList = std::move(markers);
    // Drops the references only; RemoveAll is the call that also destroys the markers.
    touchMarkerList.clear();
    RestoreMarkers(numRequiredTouches);
    // CreateMarker hides the template too, but it does not run when no marker is drawn, so the
    // template is hidden here as well.
    touchMarkObject->Owner()->SetActive(false);
}

// Adds to the markers already listed and clears none. With 3 touches remaining it asks for a
// sample of 3 positions.
void TouchMarkerController::RestoreMarkers(int numRequiredTouches)
{
    for (const Marker& marker : Sequences::Sample(markerMstList, numRequiredTouches))
        CreateMarker(marker.x, marker.y, marker.rotation);
}

void TouchMarkerController::CreateMarker(float x, float y, float rotationDegree)
{
    // The template is active only while it is copied, so it does not stay on screen as a marker of
    // its own.
    touchMarkObject->Owner()->SetActive(true);
    const Ref<TouchMarker> marker = Instantiate(touchMarkObject, markersRoot);
    touchMarkObject->Owner()->SetActive(false);
    marker->SetPosition(x, y, rotationDegree);
    marker->OnTouchEvent = Bind(this, &TouchMarkerController::NotifyMarkerTouch);
    marker->Owner()->SetActive(true);
    touchMarkerList.push_back(marker);
}

void TouchMarkerController::NotifyMarkerTouch(Ref<TouchMarker> marker)
{
    // Markers report here rather than straight to the outer handler, so replacing OnTouchEvent
    // also takes effect for markers that already exist.
    if (OnTouchEvent)
        OnTouchEvent(std::move(marker));
}

void TouchMarkerController::Remove(int removeCount, bool cancelEffect)
{
    // The loop erases from touchMarkerList as it goes, so it relies on Sample returning a list of
    // its own.
    for (const Ref<TouchMarker>& marker : Sequences::Sample(touchMarkerList, removeCount))
    {
        // The object may already be destroyed; its entry still has to leave the list, or
        // NumMarkers would count it.
        if (marker)
            marker->DestroySelf(cancelEffect);
        Remove(marker);
    }
}

void TouchMarkerController::Remove(const Ref<TouchMarker>& marker)
{
    std::erase(touchMarkerList, marker);
}

void TouchMarkerController::RemoveAll()
{
    for (const Ref<TouchMarker>& marker : touchMarkerList)
        if (marker)
            marker->DestroySelf(true);
    touchMarkerList.clear();
}

bool TouchMarkerController::Enabled() const
{
    return canvasGroup->blocksRaycasts;
}

void TouchMarkerController::SetEnabled(bool enabled)
{
    // Only the blocking of raycasts changes: disabled markers stay visible but let touches
    // through. The canvas group holds the sole copy of this state.
    canvasGroup->blocksRaycasts = enabled;
}

// The burst

void TouchGameMarkerEffect::Show(const std::string& code, float x, float y, float z)
{
    // Several patterns may share a code, and one of them is picked at random; a code without a
    // usable particle system shows nothing.
    std::vector<TouchParticle> matching;
    std::ranges::copy_if(particlePatterns, std::back_inserter(matching),
                         [&](const TouchParticle& pattern) { return pattern.Code == code && pattern.Particle; });
    if (matching.empty())
        return;
    const Ref<ParticleSystem> particle = Sequences::Sample(matching).Particle;
    particle->Owner()->SetActive(true);
    // The particle system is moved, not copied, so a second burst from the same pattern takes it
    // away from the first place.
    particle->Owner()->SetLocalPosition({x, y, z});
    particle->Play();
}

// The line

void TouchGameSerifView::Initialize()
{
    canvasGroup->SetAlpha(0);
}

void TouchGameSerifView::Setup(const std::string& serif, std::optional<Common::Api::VoiceMst::Voice> voice)
{
    isShown = false;
    canvasGroup->SetAlpha(0);
    voiceData = std::move(voice);
    serifText->SetText(serif);
    voiceIcon->SetActive(voiceData.has_value());
}

void TouchGameSerifView::KillPresentTween()
{
    tween.Kill();
    tween = {};
}

Routine TouchGameSerifView::Fade(float alpha, float seconds)
{
    KillPresentTween();
    tween = Tweens::Fade(canvasGroup, alpha, seconds).OnComplete(Guard(this, [this] { tween = {}; }));
    // A newer fade takes over the wait.
    co_await While([this] { return tween.IsActive(); });
}

Routine TouchGameSerifView::Show(std::string serif, std::optional<Common::Api::VoiceMst::Voice> voice)
{
    Setup(serif, std::move(voice));
    co_await Fade(1, fadeInSeconds);
    // The line stays up for as long as its voice, or for a fixed wait without one. It does not
    // fade out by itself: that takes a call to Hide.
    if (voiceData)
        co_await PlayVoice();
    else
        co_await Seconds(voicelessWaitSeconds);
    isShown = true;
}

Routine TouchGameSerifView::PlayVoice()
{
    systemSoundManager->PlayVoice(*voiceData);
    // The voice may not count as playing in the frame that starts it, and the wait below would
    // then end at once.
    co_await NextFrame();
    co_await While([this] { return systemSoundManager->IsPlaying(SoundChannelKind::Voice); });
}

Routine TouchGameSerifView::Hide()
{
    systemSoundManager->StopVoice();
    co_await Fade(0, fadeOutSeconds);
}

// The counter

void CollectItemStatusView::SetCollectItemIcon(TexturePtr texture)
{
    _icon->SetTexture(std::move(texture));
}

void CollectItemStatusView::SetCollectCost(int useUnitCount, const std::string& unit)
{
    _costText->SetText(languageManager->Format("COLLECT_EVENT_PLAY_HAVE_ITEM_COUNT_COST", useUnitCount, unit));
}

void CollectItemStatusView::CollectItemQtChanged(int qtNum)
{
    // Only one routine may move the number; two at once would step it down at double speed.
    _updateQt.Stop();
    _desiredQt = qtNum;
    _updateQt = StartRoutine(UpdateQt());
}

Routine CollectItemStatusView::UpdateQt()
{
    // From 100 to 60 the counter shows 84, 68 and 60, since a step is at most AnimDownPoint. The
    // shown value starts at -1, so even a first value of 0 gets written, while an unchanged value
    // leaves the text alone.
    while (_ownQt != _desiredQt)
    {
        _ownQt = NextShownQt(_ownQt, _desiredQt, AnimDownPoint);
        // Read again at each step because the event may be gone after a wait; the unit is then
        // left empty.
        const auto event = collectEventManager->collectEvent;
        _qtText->SetText(languageManager->Format("COLLECT_EVENT_PLAY_HAVE_ITEM_COUNT_VALUE", _ownQt,
                                                 event ? event->unit : std::string()));
        co_await Seconds(WaitAnimTime);
    }
}

// The effects

void TouchGameEffect::DestroySelf()
{
    if (const auto player = Owner()->GetComponentInChildren<Vestra::Sounds::SimpleSePlayer>())
        player->Stop();
    Destroy(Owner());
}

const std::vector<Ref<Animator>>& TouchGameEffectAnimation::Animations() const
{
    // Searched once and kept, so animators added to the object later are not played. The cache is
    // mutable because IsPlaying is const.
    if (!_animations)
        _animations = Owner()->GetComponentsInChildren<Animator>();
    return *_animations;
}

bool TouchGameEffectAnimation::IsPlaying() const
{
    return std::ranges::any_of(Animations(), [](const Ref<Animator>& clip) { return clip && clip->IsPlaying(); });
}

void TouchGameEffectAnimation::Play()
{
    for (const Ref<Animator>& clip : Animations())
        clip->PlayDefault();
}

void TouchGameEffectAnimation::Skip()
{
    // Clips that are not playing are left where they are; the others jump to normalized time 1,
    // their end.
    for (const Ref<Animator>& clip : Animations())
        if (clip->IsPlaying())
            clip->Seek(1);
}

Ref<Animator> TouchGameEffectAnimator::Animator() const
{
    if (!_animator)
        _animator = Owner()->GetComponentInChildren<Engine::Animator>();
    return _animator;
}

bool TouchGameEffectAnimator::IsPlaying() const
{
    // Normalized time 1 ends the state's first pass, so an animator that still reports playing
    // after that does not hold up the effect.
    return Animator() && Animator()->IsPlaying() && Animator()->NormalizedTime() < 1;
}

void TouchGameEffectAnimator::Play()
{
    if (Animator())
        Animator()->PlayDefault();
}

bool TouchGameEffectController::HasEffect(std::string_view effectCode) const
{
    // Tests the same condition as CreateEffect, so true means that a template can be found there.
    return std::ranges::any_of(_effects,
                               [&](const EffectInfo& effect) { return effect.Code == effectCode && effect.Template; });
}

Ref<TouchGameEffect> TouchGameEffectController::CreateEffect(const std::string& effectCode)
{
    std::vector<Ref<TouchGameEffect>> templates;
    for (const EffectInfo& effect : _effects)
        if (effect.Code == effectCode && effect.Template)
            templates.push_back(effect.Template);
    if (templates.empty())
        return {};
    const Ref<TouchGameEffect> chosen = Sequences::Sample(templates);
    const Ref<TouchGameEffect> copy = Instantiate(chosen, _effectRoot);
    // The copy stays hidden until Run activates it, so it can be made ahead of its showing.
    copy->Owner()->SetActive(false);
    return copy;
}

Routine TouchGameEffectController::Run(Ref<TouchGameEffect> anim, Action completeCallback, bool untilInput)
{
    if (!anim)
    {
        IsCompleted = true;
        co_return;
    }
    anim->Owner()->SetLayer(_effectRoot->Layer(), true);
    anim->Owner()->SetActive(true);
    anim->Play();
    // Gives the animators a frame to start; asked at once, IsPlaying could still be false and the
    // effect would vanish unseen.
    co_await NextFrame();
    if (untilInput)
        co_await Until([anim] { return !anim || anim->IsInput(); });
    else
        co_await While([anim] { return anim && anim->IsPlaying(); });
    if (anim)
        anim->DestroySelf();
    // Set before the callback, which may start the next effect: Show lowers the flag again, and
    // setting it afterwards would mark that new effect as completed.
    IsCompleted = true;
    if (completeCallback)
        completeCallback();
}

Routine TouchGameEffectController::ShowAnimation(Ref<TouchGameEffect> anim, Action completeCallback)
{
    co_await Run(std::move(anim), std::move(completeCallback), false);
}

Routine TouchGameEffectController::Show(std::string effectCode, Action completeCallback)
{
    // Lowered before the effect is created, so code that polls the flag does not take the previous
    // effect's end for this one's.
    IsCompleted = false;
    co_await Run(CreateEffect(effectCode), std::move(completeCallback), false);
}

Routine TouchGameEffectController::ShowInput(std::string effectCode, Action completeCallback)
{
    IsCompleted = false;
    co_await Run(CreateEffect(effectCode), std::move(completeCallback), true);
}

}
