/*
 * Declares the function that registers the name entry scene.
 */
#pragma once

namespace App::NameEntry
{

void Register();

}
