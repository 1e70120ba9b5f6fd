/*
 * Declares the call that makes the epilogue shop's scene known to the engine.
 */
#pragma once

namespace App::EpilogueShop
{

void Register();

}
