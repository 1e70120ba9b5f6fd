#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Slider.h"

namespace Vestra::Sounds
{
class MiddlewareManager;
}

// The three volumes: music, effects and voices. Each change is stored at once.
namespace App::ConfigHelp
{

/// The sliders and what a move of each does.
class SoundSliders
{
public:
    /// Fills the sliders from the stored volumes; `notify` raises each slider's change when its value moves.
    static void Fill(Slider& bgm, Slider& se, Slider& voice, bool notify);
    static void OnBgm(const Slider& slider);
    static void OnSe(const Slider& slider, bool playSample);
    static void OnVoice(const Slider& slider, bool playSample);
};

/// The content of the sound dialog, which plays a sample of effects and voices.
class SettingSoundModalContentItem : public Component
{
public:
    void OnChangeBgm() { SoundSliders::OnBgm(*bgmSlider); }
    void OnChangeSe() { SoundSliders::OnSe(*seSlider, true); }
    void OnChangeVoice() { SoundSliders::OnVoice(*voiceSlider, true); }

    Ref<Slider> bgmSlider;
    Ref<Slider> seSlider;
    Ref<Slider> voiceSlider;

protected:
    void OnCreated() override;
};

class SettingSoundModalController : public Component
{
public:
    static Node Make();

    void SetupBegin();
    void SetupViewContent();
    void Show();
    void Close(Action closeEndAction = {});

    Ref<SettingSoundModalContentItem> content;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
};

/// The same sliders in a page of their own, without samples.
class SettingSoundController : public Component
{
public:
    static Node Make();

    void OnChangeBgm() { SoundSliders::OnBgm(*_bgmSlider); }
    void OnChangeSe() { SoundSliders::OnSe(*_seSlider, false); }
    void OnChangeVoice() { SoundSliders::OnVoice(*_voiceSlider, false); }

    Ref<Slider> _bgmSlider;
    Ref<Slider> _seSlider;
    Ref<Slider> _voiceSlider;

protected:
    void OnStart() override;
};

}
