/*
 * Declares the call that makes the web view scene loadable.
 */
#pragma once

namespace App::BasicWebview
{

void Register();

}
