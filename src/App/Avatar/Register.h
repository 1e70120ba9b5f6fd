/*
 * Declares the call that registers the avatar scenes.
 */
#pragma once

namespace App::Avatar
{

void Register();

}
