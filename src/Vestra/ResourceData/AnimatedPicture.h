#pragma once

#include "Engine/Core/SceneObject.h"
#include "Vestra/ResourceData/AssetBundle.h"

namespace Vestra::ResourceData
{

/// Builds an animated card or story effect: a dormant object of the asset's size, with a picture for each of its
/// layers and an animator that loops their tracks. Null when the asset is no such thing.
SceneObjectPtr BuildAnimatedPicture(const BundleAsset& asset);

}
