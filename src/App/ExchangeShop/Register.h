/*
 * Declares the function that enters this feature's scene in the scene registry.
 */
#pragma once

namespace App::ExchangeShop
{

void Register();

}
