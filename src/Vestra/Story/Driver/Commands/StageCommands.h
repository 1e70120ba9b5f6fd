#pragma once

// The commands of the stage's colour, effects, animations, particles and movies.

#include "Vestra/Story/Driver/Commands/INovelCommand.h"
#include "Vestra/Story/Driver/Effects/IEffect.h"

namespace Vestra::Story::Driver
{

/// The colour behind everything, as RRGGBB.
class BackgroundColorCommand : public INovelCommand
{
public:
    explicit BackgroundColorCommand(std::string color) : color(std::move(color)) {}

    void Start(NovelContext& context) override;

private:
    std::string color;
};

class EffectCommand : public INovelCommand
{
public:
    EffectCommand(EffectPtr effect, bool isAsync) : effect(std::move(effect)), isAsync(isAsync) {}

    bool IsAsync() const override { return isAsync; }
    bool IsBusy() const override { return effect->IsBusy(); }
    bool IsFlushable() const override { return effect->IsFlushable(); }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;
    void Flush(NovelContext& context) override;

private:
    EffectPtr effect;
    bool isAsync;
};

/// Starts an effect animation on a channel, and is busy while it loads; or stops the channel.
class AnimationCommand : public INovelCommand
{
public:
    explicit AnimationCommand(int channelId) : channelId(channelId), isStop(true), isBusy(true) {}
    AnimationCommand(int channelId, std::string animationId, Vec3 position)
        : channelId(channelId), animationId(std::move(animationId)), position(position)
    {
    }

    bool IsAsync() const override { return true; }
    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return isStop; }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;
    void Flush(NovelContext& context) override;

private:
    int channelId;
    std::string animationId;
    Vec3 position{0};
    bool isStop = false;
    bool isBusy = false;
};

/// Adds a particle to a slot, at a layer's position if one is named. Without an id it empties the slot.
class ParticleCommand : public InstantCommand
{
public:
    explicit ParticleCommand(int particleSlot, std::string particleId = {}, bool isRemoveOther = false,
                             std::string layerName = {})
        : particleSlot(particleSlot), particleId(std::move(particleId)), isRemoveOther(isRemoveOther),
          layerName(std::move(layerName))
    {
    }

    bool IsFlushable() const override { return false; }

private:
    void Apply(NovelContext& context) override;

    int particleSlot;
    std::string particleId;
    bool isRemoveOther;
    std::string layerName;
};

/// Plays a movie to its end. Without a file it only waits for one that plays.
class MovieCommand : public INovelCommand
{
public:
    explicit MovieCommand(std::string layerName, std::string fileName = {})
        : layerName(std::move(layerName)), fileName(std::move(fileName))
    {
    }

    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return false; }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;
    void Flush(NovelContext& context) override;

private:
    std::string layerName, fileName;
    Ref<IMovieLayer> layer;
    bool isBusy = false;
};

}
