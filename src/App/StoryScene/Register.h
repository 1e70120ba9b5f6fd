/*
 * Declares the story scene's Register function, which takes no arguments.
 */
#pragma once

namespace App::StoryScene
{

void Register();

}
