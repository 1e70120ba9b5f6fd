/*
 * Declares the call that makes the prologue scene available by name.
 */
#pragma once

namespace App::PrologueStory
{

void Register();

}
