/*
 * Declares the call that makes the ranking scenes known.
 */
#pragma once

namespace App::Ranking
{

void Register();

}
