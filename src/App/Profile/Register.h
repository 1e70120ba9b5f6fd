#pragma once

namespace App::Profile
{

/// The own profile.
void Register();

}
