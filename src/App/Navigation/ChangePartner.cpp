/*
 * Opens the partner change scene with the caller's parameter, without blocking input.
 */
#include "App/Navigation/ChangePartner.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::ChangePartner
{

void ChangeScene(SceneParam param)
{
    Open(SceneConst::Name::ChangePartnerScene, {.argument = std::move(param), .blocksInput = false});
}

}
