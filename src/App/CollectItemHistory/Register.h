/*
 * Declares the one call that makes the history scene known to the scene registry.
 */
#pragma once

namespace App::CollectItemHistory
{

void Register();

}
