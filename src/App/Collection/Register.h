/*
 * Declares the call that registers the collection's scenes.
 */
#pragma once

namespace App::Collection
{

void Register();

}
