/*
 * Declares the entry to the player's profile, without an argument.
 */
#pragma once

namespace App::Navigation::MyProfile
{

void ChangeScene();

}
