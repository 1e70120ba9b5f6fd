/*
 * Opens the collection's scenes, from the top down to one character's entries. The select, still,
 * card, letter and special talk scenes receive the character code as a plain std::string, while
 * the saved story and commu story scenes receive a SceneParam. The type is part of the contract
 * with the receiving scene, so changing it here means changing the reader too.
 */
#include "App/Navigation/Collection.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Collection
{

void ChangeScene()
{
    Open(SceneConst::Name::CollectionTopScene);
}

}

namespace App::Navigation::CollectionSelect
{

void ChangeScene(std::string charaCd)
{
    Open(SceneConst::Name::CollectionSelectScene, {.argument = std::move(charaCd)});
}

}

namespace App::Navigation::CollectionStill
{

void ChangeScene(std::string charaCd)
{
    Open(SceneConst::Name::CollectionStillScene, {.argument = std::move(charaCd)});
}

}

namespace App::Navigation::CollectionCard
{

void ChangeScene(std::string charaCd)
{
    Open(SceneConst::Name::CollectionCardScene, {.argument = std::move(charaCd)});
}

}

namespace App::Navigation::CollectionTitle
{

void ChangeScene()
{
    Open(SceneConst::Name::CollectionTitleScene);
}

}

namespace App::Navigation::CollectionLetter
{

void ChangeScene(std::string charaCd)
{
    Open(SceneConst::Name::CollectionLetterScene, {.argument = std::move(charaCd)});
}

}

namespace App::Navigation::CollectionSavedStory
{

void ChangeScene(std::string charaCd, int tabIndex, std::optional<std::string> specialStoryCd)
{
    // The tab index is passed on unchecked: the default of -1 reaches the scene as it is, for the
    // scene to resolve.
    Open(SceneConst::Name::CollectionSavedStoryScene,
         {.argument = SceneParam{
              .charaCd = std::move(charaCd), .tabIndex = tabIndex, .specialStoryCd = std::move(specialStoryCd)}});
}

}

namespace App::Navigation::CollectionCommuStory
{

void ChangeScene(std::string charaCd)
{
    Open(SceneConst::Name::CollectionCommuStoryScene, {.argument = SceneParam{.charaCd = std::move(charaCd)}});
}

}

namespace App::Navigation::CollectionSpecialTalk
{

void ChangeScene(std::string charaCd)
{
    Open(SceneConst::Name::CollectionSpecialTalkScene, {.argument = std::move(charaCd)});
}

}
