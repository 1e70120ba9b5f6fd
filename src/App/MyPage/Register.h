/*
 * Declares the call that makes the home page's scene known.
 */
#pragma once

namespace App::MyPage
{

void Register();

}
