/*
 * Declares the like list's entry, which takes no argument.
 */
#pragma once

namespace App::Navigation::LikeList
{

void ChangeScene();

}
