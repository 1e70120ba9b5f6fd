#pragma once

#include "tools/playtest/Player.h"

namespace Playtest
{

/// Something to look at: a scene with sample parameters, or a dialog or other state that a player can be led to.
struct Sample
{
    std::string name;
    /// For a scene: its entry, called once the player is logged in.
    Action enter;
    /// Leads a new veteran player to the picture. Without it, the scene is opened.
    std::function<void(Player&)> reach;

    void Show(Player& player) const;
};

/// What `open NAME` does, and the gallery's picture of that scene. `reach` replaces the usual "open it and settle".
Sample SceneSample(std::string sceneName, Action enter, std::function<void(Player&)> reach = {});
/// Any other picture of the gallery.
Sample Shot(std::string name, std::function<void(Player&)> reach);

/// Each file of the folder Samples defines one of these.
struct SampleList
{
    SampleList(std::initializer_list<Sample> samples);
    explicit SampleList(const std::vector<Sample>& samples);
};

/// By name.
const std::map<std::string, Sample>& AllSamples();
/// Throws when the scene has no sample.
const Action& EntryOf(const std::string& sceneName);

}
