/*
 * Ties each collection scene name to a function that builds its node tree. Register hands these
 * functions to the Scenes service and builds nothing itself. A new collection scene needs a name
 * in SceneConst, a layout function and one more line here.
 */
#include "App/Collection/Register.h"

#include "App/Collection/CollectionCardSceneController.h"
#include "App/Collection/CollectionCommuStorySceneController.h"
#include "App/Collection/CollectionLetterSceneController.h"
#include "App/Collection/CollectionSavedStorySceneController.h"
#include "App/Collection/CollectionSelectSceneController.h"
#include "App/Collection/CollectionSpecialTalkSceneController.h"
#include "App/Collection/CollectionStillSceneController.h"
#include "App/Collection/CollectionTitleSceneController.h"
#include "App/Collection/CollectionTopSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Collection
{

void Register()
{
    // Scenes has to be available as a service before this runs.
    auto& scenes = Service<Scenes>();
    // The lambda puts off Build until it is called, so no controller is made at registration. It
    // captures nothing and so doesn't depend on this function's locals.
    scenes.Register(SceneConst::Name::CollectionTopScene, [] { return Build(CollectionTopLayout); });
    scenes.Register(SceneConst::Name::CollectionSelectScene, [] { return Build(CollectionSelectLayout); });
    scenes.Register(SceneConst::Name::CollectionStillScene, [] { return Build(CollectionStillLayout); });
    scenes.Register(SceneConst::Name::CollectionTitleScene, [] { return Build(CollectionTitleLayout); });
    scenes.Register(SceneConst::Name::CollectionCardScene, [] { return Build(CollectionCardLayout); });
    scenes.Register(SceneConst::Name::CollectionSavedStoryScene, [] { return Build(CollectionSavedStoryLayout); });
    scenes.Register(SceneConst::Name::CollectionCommuStoryScene, [] { return Build(CollectionCommuStoryLayout); });
    scenes.Register(SceneConst::Name::CollectionSpecialTalkScene, [] { return Build(CollectionSpecialTalkLayout); });
    scenes.Register(SceneConst::Name::CollectionLetterScene, [] { return Build(CollectionLetterLayout); });
}

}
