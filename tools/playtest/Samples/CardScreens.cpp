#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/DeckEdit.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using namespace SceneConst::Name;

namespace
{

const SampleList samples{
    SceneSample(CardListScene, [] { Navigation::Card::ChangeToListScene(); }),
    SceneSample(DeckOrganizeEditScene, [] { Navigation::DeckEdit::ChangeScene(); }),
};

}
