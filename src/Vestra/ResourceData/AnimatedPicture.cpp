/*
 * Builds a scene object from an asset's JSON definition, with one child per layer and a single
 * looping clip that moves them all. Each layer adds its picture to the tree and its tracks to the
 * clip, and the animator receives the clip only after the last layer. The readers throw on bad
 * data, and one catch around the whole build turns that into a warning and null, so no half-built
 * picture is returned.
 */
#include "Vestra/ResourceData/AnimatedPicture.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RawImage.h"

namespace Vestra::ResourceData
{

namespace
{

// Only these names are looked up, so a track under another name is ignored without a warning.
constexpr std::pair<std::string_view, Property> TrackProperties[] = {{"x", Property::X},
                                                                     {"y", Property::Y},
                                                                     {"scale", Property::Scale},
                                                                     {"rotation", Property::Rotation},
                                                                     {"alpha", Property::Alpha}};

// These throw for what is missing or of the wrong kind.

Vec2 ReadSize(const JsonObject& record)
{
    return {record.at("width").to_number<float>(), record.at("height").to_number<float>()};
}

std::vector<Keyframe> ReadKeys(const Json& track)
{
    std::vector<Keyframe> keys;
    for (const Json& key : track.as_array())
        keys.push_back({key.at(0).to_number<float>(), key.at(1).to_number<float>(), Ease::Linear});
    // Keys may be written in any order. The sort is stable, so two keys at the same time keep
    // their written order and a sudden jump keeps its direction.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
    return keys;
}

void AddLayer(SceneObject& root, Clip& clip, const JsonObject& record, const BundleAsset& asset)
{
    // The count is taken before the child is added, so names run Layer0, Layer1 and so on. They
    // must differ within the root, because the clip addresses its tracks by them.
    const Ref<SceneObject> layer = root.AddChild(SceneObject::Make(fmt::format("Layer{}", root.ChildCount())));
    layer->SetSize(ReadSize(record));
    layer->AddComponent<RawImage>()->SetTexture(asset.Picture(std::string(record.at("picture").as_string())));

    // Tracks are optional, and a layer without them is a still picture; tracks that are present
    // but no object throw.
    const Json* tracks = record.if_contains("tracks");
    for (const auto& [name, property] : TrackProperties)
    {
        const Json* track = tracks ? tracks->as_object().if_contains(name) : nullptr;
        // An empty track is left out, so the clip does not touch that property.
        if (track && !track->as_array().empty())
            clip.Track(layer->Name(), property, ReadKeys(*track));
    }
}

}

SceneObjectPtr BuildAnimatedPicture(const BundleAsset& asset)
{
    try
    {
        const SceneObjectPtr root = SceneObject::Make(asset.name);
        root->SetSize(ReadSize(asset.definition));
        Clip clip("Default", asset.definition.at("seconds").to_number<float>());
        for (const Json& layer : asset.definition.at("layers").as_array())
            AddLayer(*root, clip, layer.as_object(), asset);
        root->AddComponent<Animator>(std::vector{clip.Loop()});
        return root;
    }
    catch (const std::exception& error)
    {
        Log::Warning("{} is no animated picture: {}", asset.name, error.what());
        return nullptr;
    }
}

}
