/*
 * Keeps one catalogue of samples, ordered by name. Static SampleList objects fill it as they are
 * constructed, and AllSamples and EntryOf read it afterwards. A sample either runs its own steps
 * to reach its picture or just has its scene opened.
 */
#include "tools/playtest/Samples.h"

namespace Playtest
{

namespace
{

// A static inside a function is built on first call, so a SampleList in another file can register
// whatever order the files' statics are constructed in.
std::map<std::string, Sample>& Catalogue()
{
    static std::map<std::string, Sample> samples;
    return samples;
}

}

void Sample::Show(Player& player) const
{
    if (reach)
        reach(player);
    else
        player.Open(name);
    // Long enough for any fade or slide that is still on its way.
    player.Wait(0.6);
}

Sample SceneSample(std::string sceneName, Action enter, std::function<void(Player&)> reach)
{
    return {std::move(sceneName), std::move(enter), std::move(reach)};
}

Sample Shot(std::string name, std::function<void(Player&)> reach)
{
    return {std::move(name), nullptr, std::move(reach)};
}

SampleList::SampleList(std::initializer_list<Sample> samples) : SampleList(std::vector(samples)) {}

SampleList::SampleList(const std::vector<Sample>& samples)
{
    for (const Sample& sample : samples)
    {
        // emplace leaves an existing entry alone and returns false, so a repeated name stops the
        // program instead of hiding one sample.
        if (!Catalogue().emplace(sample.name, sample).second)
            throw std::logic_error("two samples are named " + sample.name);
    }
}

const std::map<std::string, Sample>& AllSamples()
{
    return Catalogue();
}

const Action& EntryOf(const std::string& sceneName)
{
    const auto found = Catalogue().find(sceneName);
    // A Shot is in the catalogue with a null enter, so its name is refused here just like an
    // unknown one.
    if (found == Catalogue().end() || !found->second.enter)
        throw Failure(fmt::format("there is no sample of a scene named '{}'", sceneName));
    return found->second.enter;
}

}
