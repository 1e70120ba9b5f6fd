#pragma once

namespace App::Friend
{

/// The friend top and the follow and follower lists.
void Register();

}
