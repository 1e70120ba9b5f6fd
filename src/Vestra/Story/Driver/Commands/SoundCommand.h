#pragma once

#include "Vestra/Story/Driver/Commands/INovelCommand.h"
#include "Vestra/Story/Driver/Libs/DurationFunction.h"
#include "Vestra/Story/Driver/SoundEffect/SoundEffects.h"

#include <string>

namespace Vestra::Story::Driver
{

/// Starts or stops a sound. One with a delay waits in the background, and a tap starts it without its fade.
class SoundCommand : public INovelCommand
{
public:
    enum class Mode
    {
        Play,
        Stop
    };

    /// Null stands for a fade-out of `StopSpeed` seconds.
    using EffectPtr = std::unique_ptr<SoundEffect::ISoundEffect>;
    static constexpr float StopSpeed = 0.2f;

    static CommandPtr Play(Sounds::SoundChannelKind kind, std::string sourceName, EffectPtr effect, float delaySeconds,
                           bool willLoop);
    /// Without a name, all sounds of that kind.
    static CommandPtr Stop(Sounds::SoundChannelKind kind, std::string sourceName = {}, EffectPtr effect = {});

    SoundCommand(Mode mode, Sounds::SoundChannelKind kind, std::string sourceName, EffectPtr effect, float delaySeconds,
                 bool willLoop);

    bool IsAsync() const override { return isDelayed; }
    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return isDelayed; }
    void Update(NovelContext& context) override;
    void Flush(NovelContext& context) override;

private:
    void SetSound(NovelContext& context, std::optional<Sounds::SoundFadeSetting> fade);

    Mode mode;
    Sounds::SoundChannelKind kind;
    std::string sourceName;
    EffectPtr effect;
    DurationFunction delay;
    bool isDelayed, willLoop;
    bool isBusy = true;
};

}
