/*
 * Declares the call that makes the friend profile scene known.
 */
#pragma once

namespace App::FriendProfile
{

void Register();

}
