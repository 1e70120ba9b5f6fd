/*
 * Declares the function that registers the title scene by name.
 */
#pragma once

namespace App::Title
{

void Register();

}
