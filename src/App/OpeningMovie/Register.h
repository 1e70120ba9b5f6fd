/*
 * Declares the registration of the opening movie's scene.
 */
#pragma once

namespace App::OpeningMovie
{

void Register();

}
