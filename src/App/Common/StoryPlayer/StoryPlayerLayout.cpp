/*
 * Builds the scene object of a story player. The shared reader goes into the controller as its
 * driver template, while the controller's three loader factories are attached to the returned node
 * itself.
 */
#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "App/CommonUI/Story/StoryReader.h"
#include "Engine/Scene/Resources.h"
#include "Engine/UI/Node.h"
#include "Vestra/Story/Corvalis/ImageLoaders/CharacterImageLoader.h"
#include "Vestra/Story/Corvalis/ImageLoaders/RawImageLoader.h"
#include "Vestra/Story/Driver/Animations/ClipAnimations.h"

namespace App::Common::StoryPlayer
{

namespace
{

/// Many screens hold a player that they seldom use, so all share one reader.
Ref<SceneObject> ReaderTemplate()
{
    constexpr char Name[] = "StoryReader";
    auto& resources = Service<Resources>();
    // The first player built registers the name; later ones skip this and load the same template.
    if (!resources.HasTemplate(Name))
        resources.RegisterTemplate(Name, App::CommonUI::Story::StoryReader);
    return resources.LoadTemplate(Name);
}

}

Node StoryPlayerLayout(StoryPlayerControllerBase& c)
{
    c.driverTemplate = ReaderTemplate();
    return Node()
        .Name("StoryPlayer")
        .With(c.animationLoaderFactory)
        .With(c.characterImageLoaderFactory)
        .With(c.rawImageLoaderFactory);
}

}
