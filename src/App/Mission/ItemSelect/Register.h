/*
 * Declares the call that makes the item selection scene known by name.
 */
#pragma once

namespace App::Mission::ItemSelect
{

void Register();

}
