/*
 * Turns a scene's optional background music and sound effect into driver sound commands. Each
 * generator returns an empty list when its data is absent, and otherwise adds what the matching
 * helper makes of the effect kind. Music and sound effects use separate channels, so each helper's
 * stops name its own channel.
 */
#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/SoundCommand.h"

namespace Vestra::Story::Corvalis
{
namespace
{

using Driver::SoundCommand;
using namespace Driver::SoundEffect;

Driver::CommandPtr CreateBgmCommand(const Bgm& bgm)
{
    constexpr auto Channel = Sounds::SoundChannelKind::Bgm;
    const auto play = [&](SoundCommand::EffectPtr effect, bool willLoop) {
        return SoundCommand::Play(Channel, bgm.SoundSourceName(), std::move(effect), bgm.delaySecondsToStart, willLoop);
    };

    switch (bgm.effect)
    {
    // Play and PlayOnce differ only in the loop flag. FadeIn loops as Play does, but hands over a
    // FadeInOut.
    case Bgm::BgmEffect::Play: return play(std::make_unique<FadeOut>(1), true);
    case Bgm::BgmEffect::FadeIn: return play(std::make_unique<FadeInOut>(1, 1), true);
    case Bgm::BgmEffect::PlayOnce: return play(std::make_unique<FadeOut>(1), false);
    case Bgm::BgmEffect::FadeOut: return SoundCommand::Stop(Channel, {}, std::make_unique<FadeOut>(2));
    default: return SoundCommand::Stop(Channel);
    }
}

Driver::CommandPtr CreateSeCommand(const Se& se)
{
    constexpr auto Channel = Sounds::SoundChannelKind::Se;
    // Decided before the code is checked, so a stop goes out whatever the code is. Unlike the
    // music stops, it names its source.
    if (se.effect == Se::SeEffect::Stop)
        return SoundCommand::Stop(Channel, se.SoundSourceName());
    if (se.effect == Se::SeEffect::Play && !se.HasValidCode())
        return nullptr;
    return SoundCommand::Play(Channel, se.SoundSourceName(), std::make_unique<NoEffect>(), 0,
                              se.effect == Se::SeEffect::Loop);
}

}

Commands SoundCommandGenerator::GenerateBgm(const std::optional<Bgm>& bgm)
{
    Commands commands;
    if (bgm)
        commands.Add(CreateBgmCommand(*bgm));
    return commands;
}

Commands SoundCommandGenerator::GenerateSe(const std::optional<Se>& se)
{
    Commands commands;
    if (se)
        commands.Add(CreateSeCommand(*se));
    return commands;
}

}
