/*
 * Makes the card scenes known to the scene service by name.
 */
#pragma once

namespace App::Card
{

void Register();

}
