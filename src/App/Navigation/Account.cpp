/*
 * Opens the account screens; TakeOver and Bind wrap their callback in a SceneParam and leave input
 * unblocked, while the other two pass no argument.
 */
#include "App/Navigation/Account.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Account
{

void TakeOver(Action cb)
{
    Open(SceneConst::Name::TakeOverScene, {.argument = SceneParam{std::move(cb)}, .blocksInput = false});
}

void TakeOverSetting()
{
    Open(SceneConst::Name::TakeOverSettingScene);
}

void Binding()
{
    Open(SceneConst::Name::AccountBindingScene);
}

void Bind(Action cb)
{
    Open(SceneConst::Name::AccountBindScene, {.argument = SceneParam{std::move(cb)}, .blocksInput = false});
}

}
