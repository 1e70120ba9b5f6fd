/*
 * Declares the call that registers the present box scenes.
 */
#pragma once

namespace App::PresentBox
{

void Register();

}
