/*
 * Declares the call that makes the deck editing scene known.
 */
#pragma once

namespace App::DeckEdit
{

void Register();

}
